// What clips write material values to. A clip's material curve takes the first component of its object that is a
// MaterialTarget or a Renderer; a renderer's own instance of its first material gets the values, so that only
// that renderer changes. Other drawn things (widgets) can implement this to be animated too.
#pragma once

#include <string>

#include "platform/scene/math.h"

namespace engine {

class MaterialTarget {
public:
    virtual ~MaterialTarget() = default;
    virtual void SetMaterialFloat(const std::string& property, float value) = 0;
    virtual void SetMaterialColor(const std::string& property, Color value) = 0;
};

}  // namespace engine

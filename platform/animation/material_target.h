// What clips write to on a renderer: named material values. The renderer implements it; a clip's material curve
// finds the first component of its object that does.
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

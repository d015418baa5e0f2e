// One named value of a material: a float, a colour, a 4-vector or a texture.
#pragma once

#include <memory>
#include <variant>

#include "platform/render/texture.h"
#include "platform/scene/math.h"

namespace engine {

using MaterialProperty = std::variant<float, Color, vec4, std::shared_ptr<Texture>>;

}  // namespace engine

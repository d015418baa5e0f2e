#include "menus_world.h"

namespace tests {
ENGINE_COMPONENT(StandInScreen);
}  // namespace tests

// The replacement organs that the heart carrier drops: heart, kidneys, brain, liver and stomach. Each is made of
// the body's own meshes, so that it snaps into its organ's pose; new_organs.glb holds "NameIcon", a compact model
// of each for the tool bar, about 3 units across, facing the tool camera (along -z).
#pragma once

#include "art/bake/recipe.h"

namespace art {

Files BakeNewOrgans();

}  // namespace art

// The replacement organs that the heart carrier drops: heart, kidneys, brain, liver and stomach, each in the same
// local space as the organ it replaces, so that it snaps into that organ's pose; and "NameIcon", a compact model of
// each for the tool bar, about 3 units across, facing the tool camera (along -z).
#pragma once

#include "art/bake/recipe.h"

namespace art {

Files BakeNewOrgans();

}  // namespace art

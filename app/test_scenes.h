// Small diagnostic scenes that the window program can open instead of the game, for testing the window itself:
//   touches   a grey area that marks every touch where it lands (red where it began, green where it moved, blue
//             where it ended) and writes each, and every change of focus, to the debug log; the back key quits.
#pragma once

#include <string_view>

namespace engine {
class World;
}

// False for a name that no test scene has.
bool StartTestScene(engine::World& world, std::string_view name);
// The engine at work in one scene: a lit model, a falling body, particles, a clip, a scrolling list, wrapped text.
void StartShowcase(engine::World& world);

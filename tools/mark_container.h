// The shared container of the marks that instruments leave on the body (the laser's burns, the swab's stains): the
// scene object "MedcineContainer" with the `CombineMesh` that batches them, made by whichever instrument needs it
// first in a scene.
#pragma once

#include "platform/scene/handle.h"

class CombineMesh;
namespace engine {
class World;
}

namespace MarkContainer {

engine::Handle<CombineMesh> Get(engine::World& world);

}  // namespace MarkContainer

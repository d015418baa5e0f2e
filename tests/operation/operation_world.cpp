#include "operation_world.h"

namespace tests {
ENGINE_COMPONENT(ProbeTool);
ENGINE_COMPONENT(StandInDialog);
ENGINE_COMPONENT(FakeCamera);
}  // namespace tests

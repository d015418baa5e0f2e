/*
 * Turns its object in Update by 20 degrees a frame, so 18 frames make a full turn.
 */
#include "tools/turn_around.h"

#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(TurnAround);

void TurnAround::Bind(engine::Fields& fields) { fields("isElecSaw", isElecSaw); }

void TurnAround::Update() {
    engine::vec3 axis = isElecSaw ? engine::vec3(0, -1, 0) : engine::vec3(1, 0, 0);
    // Multiplying on the right keeps the axis the blade's own.
    transform().SetLocalRotation(transform().localRotation() * engine::AngleAxis(Step, axis));
}

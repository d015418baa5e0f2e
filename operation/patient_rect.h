// What the target lines ask of the patient's placement component, which comes with the patient's own work.
//
// Each patient model carries a component that derives from this class: the rectangle of its organ area, in the
// model's local space (0 top, 1 bottom, 2 and 3 the sides, 4 the centre). `Of` finds it on the patient's object; a
// patient without one, or with fewer than five points, has no rectangle, and the case's target line then cannot be
// carried over onto it.
#pragma once

#include <vector>

#include "platform/scene/math.h"
#include "platform/scene/object.h"

class PatientRect {
public:
    virtual ~PatientRect() = default;
    virtual std::vector<engine::vec3> OrganRect() const = 0;

    static const PatientRect* Of(const engine::Object& patient) {
        for (auto& component : patient.rawComponents()) {
            if (component->life()->destroyed) continue;
            if (auto* rect = dynamic_cast<const PatientRect*>(component.get())) return rect;
        }
        return nullptr;
    }
};

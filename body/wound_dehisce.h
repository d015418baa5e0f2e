// The opening of a fresh cut: each section's lips part from the just-cut values to the open ones in 0.25 s from
// the moment the section was added to the strip, so a wound opens behind the blade as it is drawn. Sections that
// are already open (or spread by the retractor) are left alone. Once every section is open and no finger is down,
// the component removes itself; the wound stays.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class MeshFilter;
}

class WoundDehisce : public engine::Component {
public:
    static constexpr float OpenSeconds = 0.25f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::MeshFilter> meshFilter;
    engine::vec2 startUv{-0.8f, 1.8f}, targetUv{0.15f, 0.85f};
    std::vector<double> startTimeList;  // when each section appeared
    bool isChangeOver = false;

private:
    void Open();
};

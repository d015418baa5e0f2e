// The laser's target on an organ: a child named "CutPoint" on layer 22 whose cut time is its organ's.
//
// A cut point whose parent is no organ removes itself when it starts. A cut point destroyed on its own while the
// tool-use button is held cuts its organ off; one that goes with its organ or the scene, that is merely
// deactivated (a change of set), or that its organ removed at set-up cuts nothing.
#pragma once

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class OrganBase;

class CutPoint : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnDisable() override;

    float CutTime() const;
    void SetCutTime(float value);

    engine::Handle<OrganBase> organBaseScript;
};

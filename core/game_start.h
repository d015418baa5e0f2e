// The first scene's start-up script: once the first frame is over it asks the host to take its splash screen
// away, and in the first frame in which time has moved on it switches to the main table through the loading scene.
// A start whose tables could not be read stops here, so the game never runs on missing data.
#pragma once

#include "platform/scene/component.h"

class GameStart : public engine::Component {
public:
    void Start() override;
    void Update() override;

private:
    double startTime_ = 0;
    bool loaded_ = false;
};

// A scene script that goes straight on to the loading scene, which loads the registry's chosen scene.
class FakeLoading : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;

    engine::Handle<engine::Object> panel;
};

// Beside the tool bar's models: in an organ-change case the replacement organ joins the bar when the scene starts,
// as a model of its own under "Tools/Organ/"; the bar is then rebuilt and the grid laid out again. The registry
// orders the list at the end of the same frame, which puts the organ first on regular levels.
//
// The three components after it are kept for the scene data that carries them and do nothing: a button that
// remembers whether it is held, a name, and an empty behaviour.
#pragma once

#include <string>

#include "platform/scene/component.h"

class PrepareDisease : public engine::Component {
public:
    static constexpr const char* OrganFolder = "Tools/Organ/";
    void Start() override;
};

class ToolOperateBtn : public engine::Component {
public:
    void Start() override;
    bool btnIsPressed = false;
};

class ToolUIToGo : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    std::string goName;
};

class SelectOperate : public engine::Component {};

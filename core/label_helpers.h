// Small components for labels and sprites of the menus.
#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"

namespace engine {
class Label;
class Sprite;
}  // namespace engine

// Shows the screen's diagonal in inches, with two decimals, when the screen reports its density.
class DPI : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;
    static std::string DiagonalText(int width, int height, float dotsPerInch);

    engine::Handle<engine::Label> label;
    float inch = 0;
};

// Blinks its sprite: on for 0.3 seconds, off for 0.3.
class NotifyFlash : public engine::Component {
public:
    static constexpr float FlashInterval = 0.3f;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;

    engine::Handle<engine::Sprite> uiSprite;
    float flashInterval = FlashInterval;
    double time = 0;
};

// Ruled lines under a text: one line for each 20 units of the text's height, the first one indented.
class UnderlineAdapt : public engine::Component {
public:
    static constexpr int LineHeight = 20;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    static std::string Lines(int textHeight);

    engine::Handle<engine::Object> textToAdapt;
    engine::Handle<engine::Label> uiLable;
    std::string firstLine, fullLine;
    int lineNum = 0;
};

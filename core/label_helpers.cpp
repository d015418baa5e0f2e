/*
 * Drives three independent menu components. DPI and UnderlineAdapt set their label's text once in
 * Start, while NotifyFlash keeps toggling its sprite from Update. The static text builders use
 * only their arguments and constants.
 */
#include "core/label_helpers.h"

#include <cmath>

#include <fmt/format.h>

#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"

ENGINE_COMPONENT(DPI);
ENGINE_COMPONENT(NotifyFlash);
ENGINE_COMPONENT(UnderlineAdapt);

namespace {
constexpr float kNoDensity = 0.01f;
const std::string kFirstLine = std::string(17, ' ') + std::string(35, '_');
const std::string kFullLine(51, '_');
}  // namespace

void DPI::Bind(engine::Fields& fields) {
    fields("label", label);
    fields("inch", inch);
}

std::string DPI::DiagonalText(int width, int height, float dotsPerInch) {
    // The sides become floats before squaring, so the products cannot overflow an int. 1080 by
    // 1920 at 400 dots per inch gives 2202.9 / 400, shown as "5.51".
    return fmt::format("{:.2f}", std::sqrt(float(width) * float(width) + float(height) * float(height)) / dotsPerInch);
}

void DPI::Start() {
    const auto& device = world().device();
    // A density this low counts as unreported, which also keeps zero out of the division.
    if (device.dpi <= kNoDensity || !label) return;
    label->SetText(DiagonalText(device.screenWidth, device.screenHeight, device.dpi));
}

void NotifyFlash::Bind(engine::Fields& fields) {
    fields("uiSprite", uiSprite);
    fields("flashInterval", flashInterval);
}

void NotifyFlash::Start() {
    // Replaces any interval bound by the scene.
    flashInterval = FlashInterval;
    time = 0;
}

void NotifyFlash::Update() {
    double now = world().time().time;
    if (now - time <= flashInterval || !uiSprite) return;
    uiSprite->SetEnabled(!uiSprite->enabled());
    time = now;
}

void UnderlineAdapt::Bind(engine::Fields& fields) {
    fields("textToAdapt", textToAdapt);
    fields("uiLable", uiLable);
}

std::string UnderlineAdapt::Lines(int textHeight) {
    // Rounds up: a height of 45 gives 3 lines. The indented first line is written even for a
    // height of 0, as the loop adds only the lines after it.
    int lines = int(std::ceil(float(textHeight) / float(LineHeight)));
    std::string text = kFirstLine;
    for (int i = 1; i < lines; i++) text += kFullLine;
    return text;
}

// The label's own wrapping breaks the run of underscores into one ruled line per line of text.
void UnderlineAdapt::Start() {
    firstLine = kFirstLine;
    fullLine = kFullLine;
    if (!uiLable) uiLable = gameObject().GetComponent<engine::Label>();
    auto widget = textToAdapt ? textToAdapt->GetComponent<engine::Widget>() : engine::Handle<engine::Widget>();
    if (!widget || !uiLable) return;
    lineNum = int(std::ceil(float(widget->height()) / float(LineHeight)));
    uiLable->SetText(Lines(widget->height()));
}

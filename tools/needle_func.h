// The needle. While it is in hand the stitch prompts of every finished cut show; a swipe draws a thin preview line
// on the body from where the finger went down to where it is, and lifting the finger makes a stitch of every pair
// of target areas of one wound that the swipe's two ends hit. The wound decides what a stitch does.
#pragma once

#include <memory>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "tools/tool_interface.h"

class KnifeWoundMgr;
namespace engine {
class LineRenderer;
class Material;
}  // namespace engine

class NeedleFunc : public ToolInterface {
public:
    static constexpr float LineWidth = 0.04f;
    static constexpr float MinStitch = 0.1f;  // two hit points nearer than this make no stitch

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolSelfFunction() override;
    void OnDisable() override;

    // Shows or hides every stitch prompt; nothing without the scene registry or its container.
    static void SetPromptAreaState(bool isActive);

    engine::Handle<engine::Object> lineGo;
    engine::Handle<engine::LineRenderer> lineRenderer;
    std::shared_ptr<engine::Material> lineMat;
    engine::vec3 touchStartPos{0}, touchEndPos{0};

private:
    void ShowSwipeHint();
    void Preview();
    void ClearPreview();
    void MakeStitches();
};

// A part that belongs to a wound (a template may place one on a wound's child): without a wound above it, it goes.
class OnNeedleCollide : public engine::Component {
public:
    void Bind(engine::Fields& fields) override;
    void Start() override;

    engine::Handle<KnifeWoundMgr> woundMgrScript;
};

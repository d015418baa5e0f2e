// The signature on the case sheet: two taps zoom the sheet in so that the box fills the view and back out, which
// starts the observation; in between a finger writes into a texture with a pixel for each device pixel of the box.
#include <algorithm>
#include <cstdlib>

#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_tutorial.h"
#include "operation/operation_camera.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"

namespace {

constexpr uint32_t kInk = 0x000000ff;

bool Training() {
    int level = DataManager::Instance->curLevelIndex;
    return level == UIPlaying::TrainingLevelA || level == UIPlaying::TrainingLevelB;
}

// The overlay's finger that leads a training surgeon through signing, when a tutorial is open.
UITutorial* SigningTutorial() { return Training() ? UITutorial::Instance.ifAlive() : nullptr; }

}  // namespace

void UIPlaying::OnSignNameClick(ButtonBase*) {
    if (!canResponse || OperationCamera::CurrentScence() == OperationCamera::ScenceName::CTRoom) return;
    if (!canSign) {
        canSign = true;
        lastPos = engine::vec2(-1);
        ShowSignPrompt(false);
        ZoomSheet(engine::vec3(0), SignZoomPos, 1, SignZoom);
        if (DataManager::Instance->curLevelIndex == TrainingLevelB) LeadTheWriting();
        return;
    }
    if (Training()) {
        if (UITutorial* overlay = SigningTutorial()) {
            overlay->HideGesture();
            overlay->SetStep(UITutorial::SignName);
        }
        if (UIManager* ui = UIManager::Instance.ifAlive()) ui->SetDisableDepth(-1);
    }
    DropWriteHint();
    canSign = false;
    ZoomSheet(SignZoomPos, engine::vec3(0), SignZoom, 1);
    canResponse = false;
    canTimerWork = b_SinglerTimer = true;
    if (!profileTweenScale) return StartCheckOperationResult();
    profileTweenScale->onFinished.Subscribe(this, [this] {
        profileTweenScale->onFinished.Unsubscribe(this);
        StartCheckOperationResult();
    });
}

namespace {

// Where the box lies on the screen, in pixels.
engine::vec3 ScreenPointOf(engine::Object& box) {
    engine::UIRoot* root = engine::UIRoot::Of(box);
    if (!root) return engine::vec3(0);
    engine::vec4 at = root->FromObject(box) * engine::vec4(0, 0, 0, 1);
    return engine::vec3(root->VirtualToScreen(engine::vec2(at)), 0);
}

}  // namespace

// The tapping finger goes; once the box fills the view a finger circles over it to ask for the name.
void UIPlaying::LeadTheWriting() {
    UITutorial* overlay = SigningTutorial();
    if (!overlay) return;
    overlay->HideGesture();
    DropWriteHint();
    if (!profileTweenScale) return;
    writeHintId_ = profileTweenScale->onFinished.Subscribe(this, [this] {
        DropWriteHint();
        UITutorial* tutorial = SigningTutorial();
        if (tutorial && canSign && signName) tutorial->SetMovAroundGesture(ScreenPointOf(*signName), col);
    });
}

void UIPlaying::DropWriteHint() {
    if (profileTweenScale && writeHintId_ >= 0) profileTweenScale->onFinished.Unsubscribe(writeHintId_);
    writeHintId_ = -1;
}

// The pen and its line leave the box to the ink while the finger writes.
void UIPlaying::ShowSignPrompt(bool shown) {
    if (!signName) return;
    for (auto name : {"Pen", "Ready"}) {
        if (auto part = signName->transform().Find(name)) part->SetActive(shown);
    }
}

void UIPlaying::ZoomSheet(engine::vec3 fromPos, engine::vec3 toPos, float fromScale, float toScale) {
    if (profileTweenPos) {
        profileTweenPos->from = fromPos;
        profileTweenPos->to = toPos;
        profileTweenPos->duration = SignZoomSeconds;
        profileTweenPos->ResetToBeginning();
        profileTweenPos->PlayForward();
    }
    if (profileTweenScale) {
        profileTweenScale->from = engine::vec3(fromScale);
        profileTweenScale->to = engine::vec3(toScale);
        profileTweenScale->duration = SignZoomSeconds;
        profileTweenScale->ResetToBeginning();
        profileTweenScale->PlayForward();
    }
}

// The texture has a pixel for every device pixel that the box covers.
void UIPlaying::MakeSignTexture() {
    const auto& device = world().device();
    HeightRatio = float(device.screenHeight) / 800;
    WidthRatio = float(device.screenWidth) / 480;
    SignAreaHeight = int(HeightRatio * float(SignTextureHeight) * scale);
    SignAreaWidth = int(scale * (WidthRatio * float(SignTextureWidth)));
    signRealTexture = std::make_shared<engine::Texture>(
        SignAreaWidth, SignAreaHeight, std::vector<uint8_t>(size_t(SignAreaWidth * SignAreaHeight) * 4, 0));
    signRealTexture->Apply();
    signSomething = false;
    if (!signNameTexture && signName) signNameTexture = signName->GetComponent<engine::UITexture>();
    if (signNameTexture) signNameTexture->SetTexture(signRealTexture);
}

// One finger writes; a stroke starts where it touches down, so the tap that zoomed in writes nothing.
void UIPlaying::SignatureStep() {
    if (!canSign || !signName) return;
    if (!signRealTexture) MakeSignTexture();
    const engine::Input& input = world().input();
    if (input.touchCount() != 1) return;
    const engine::Touch& touch = input.GetTouch(0);
    if (touch.phase == engine::TouchPhase::Began) {
        lastPos = engine::vec2(-1);
        signStroke_ = true;
    }
    if (!signStroke_) return;
    bool ended = touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled;
    if (ended) signStroke_ = false;
    engine::UIRoot* root = engine::UIRoot::Of(*signName);
    if (!root) return;
    engine::vec2 point = root->ScreenToVirtual(touch.position);
    engine::vec4 local = glm::inverse(root->FromObject(*signName)) * engine::vec4(point, 0, 1);
    DrawSignPoint(engine::vec2(local.x * WidthRatio * scale, local.y * HeightRatio * scale), kInk);
    // A written name on a training operation: the finger asks for the second tap.
    UITutorial* overlay = SigningTutorial();
    if (ended && signSomething && overlay) overlay->SetClickGesture(engine::vec3(0), signName.get());
}

// Pixels are counted from the bottom left; the texture's rows run from its top. Pixels off the texture are dropped.
void UIPlaying::StampSign(int u, int v, uint32_t rgba) {
    auto set = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < SignAreaWidth && y < SignAreaHeight)
            signRealTexture->SetPixel(x, SignAreaHeight - 1 - y, rgba);
    };
    set(u, v);
    set(u, v - 1);
    set(u + 1, v);
}

// A stroke joins its points: first diagonally, then straight on to the new point.
void UIPlaying::DrawSignPoint(engine::vec2 offset, uint32_t rgba) {
    if (!signRealTexture) return;
    int halfW = SignAreaWidth / 2, halfH = SignAreaHeight / 2;
    if (std::abs(offset.y) >= float(halfH) || std::abs(offset.x) >= float(halfW)) return;
    int px = int(offset.x + float(halfW)), py = int(offset.y + float(halfH));
    if (lastPos.x < 0) {
        if (px < SignAreaWidth && py < SignAreaHeight) signRealTexture->SetPixel(px, SignAreaHeight - 1 - py, rgba);
    } else {
        int ax = int(lastPos.x), ay = int(lastPos.y);
        int dx = px - ax, dy = py - ay;
        int k = std::min(std::abs(dx), std::abs(dy)), m = std::max(std::abs(dx), std::abs(dy));
        int sx = (dx > 0) - (dx < 0), sy = (dy > 0) - (dy < 0);
        for (int i = 0; i <= k; i++) StampSign(ax + i * sx, ay + i * sy, rgba);
        int ex = ax + k * sx, ey = ay + k * sy;
        for (int j = 0; j <= m - k; j++) {
            if (ex == px) {
                StampSign(px, ey + j * sy, rgba);
            } else {
                StampSign(ex + j * sx, py, rgba);
            }
        }
    }
    lastPos = engine::vec2(float(px), float(py));
    signSomething = true;
    signRealTexture->Apply();
}

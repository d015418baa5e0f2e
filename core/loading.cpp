/*
 * Clears the open panels and running audio, then loads the next scene while a bar fills and a
 * heart pulses. Start does the clearing and hands the load to the LoadScene routine, which feeds
 * the growing percentage to ShowPercent until the load is done.
 */
#include "core/loading.h"

#include <algorithm>
#include <cmath>

#include "core/audio_manager.h"
#include "core/platform.h"
#include "core/ui_manager.h"
#include "core/ui_panel_func.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

ENGINE_COMPONENT(Loading);

void Loading::Bind(engine::Fields& fields) {
    fields("panel", panel);
    fields("heartTween", heartTween);
}

void Loading::Start() {
    ShowPercent(0);
    UIManager* ui = UIManager::Instance.ifAlive();
    // Without a UI manager to name a level, the main UI scene is loaded.
    StartRoutine(LoadScene(ui ? ui->loadLevel : UIManager::MainUIScene));
    if (panel) UIPanelFunc::Widen(*panel);
    if (ui) ui->ClearAllUIPanel();
    Platform::HideFeatureView();
    Platform::HideFullScreenSmall();
    if (auto* heart = heartTween.ifAlive()) {
        heart->from = engine::vec3(1);
        heart->to = engine::vec3(1.2f);
        heart->style = engine::TweenStyle::PingPong;
        heart->ResetToBeginning();
        heart->PlayForward();
    }
    if (auto* audio = AudioManager::Instance.ifAlive()) {
        audio->StopAllMusics();
        audio->StopAllSounds();
    }
}

void Loading::ShowPercent(float percent) {
    if (auto fill = gameObject().GetComponent<engine::Sprite>()) {
        // Rounding down hides the overshoot of the loop in LoadScene: with the load at 40, a shown
        // value of 40.05 still fills 0.4 of the bar.
        fill->SetFillAmount(std::clamp(std::floor(percent), 0.0f, 100.0f) / 100);
    }
}

// The bar never runs ahead of the load, and catches up with it within each frame.
engine::Routine Loading::LoadScene(int index) {
    // The load is requested at the end of the frame, when Start has finished its clearing.
    co_await engine::EndOfFrame();
    auto load = world().LoadSceneAsync(index);
    float shown = 0;
    while (!load->isDone) {
        int progress = int(load->progress * 100);
        while (shown < float(progress)) {
            shown += world().time().fixedDeltaTime * BarSpeed;
            ShowPercent(shown);
        }
        co_await engine::EndOfFrame();
    }
}

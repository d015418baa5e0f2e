/*
 * Fades blood spots while the spray is held on them and takes a stopped spot's share off the
 * health being lost. `Make` places a spot with its value, and `GetAllScripts` gathers the spots
 * under this transform into two lists that share an index. `SetSprayPos` then calls `SetCeof` in
 * each sprayed frame on the spots in reach, and `ResetBloodParticle` sets the unstopped ones
 * pouring at full rate again.
 */
#include "body/wrong_blood_mgr.h"

#include <algorithm>

#include "body/bleeding_emitter.h"
#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/data/templates.h"
#include "platform/render/particle_system.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

ENGINE_COMPONENT(MarkNum);
ENGINE_COMPONENT(WrongBloodMgr);

namespace {

constexpr float kBasicSprayShare = 0.75f;
constexpr int kBoneSpotShare = 1, kCutSpotShare = 5;  // a cut's spot lowers the rate by a fifth of its value
// On the first two guided levels a stopped spot inside completes the advice step.
constexpr int kSpotAdviceLevels[] = {1, 6};
constexpr int kSpotAdvice = 8, kSpotOverlayAdvice = 11;
constexpr float kSpotDone = 0.99f;

}  // namespace

void MarkNum::Bind(engine::Fields& fields) {
    fields("num", num);
    fields("isHammer", isHammer);
    fields("ceof", ceof);
    fields("hasMark", hasMark);
}

void MarkNum::SetCeof() {
    auto system = gameObject().GetComponent<engine::ParticleSystem>();
    ceof -= world().time().deltaTime / FadeSeconds;
    // The clamp further down holds `ceof` at 0, so another call would take it below 0 again;
    // `hasMark` keeps the share from being taken off twice.
    if (ceof < 0 && !hasMark) {
        if (system) bleeding::SetEmitting(*system, false);
        hasMark = true;
        // A cut's spot of 20 gives 20 / 5 = 4, or 3 with the LowSpray tool; the cast drops
        // fractions, so 12 gives 2.4 and takes off 2.
        float share = num / float(isHammer ? kBoneSpotShare : kCutSpotShare);
        if (DataManager::Instance->IsToolEquipped(DataManager::ShopToolType::LowSpray)) share *= kBasicSprayShare;
        if (UIPlaying* screen = UIPlaying::Instance.ifAlive())
            screen->SetLoseHealthVal(screen->LoseHealthVal() - int(share));
    }
    // Clamped after the test above, which needs the negative value, and before the rate, which
    // must not fall below 0.
    ceof = std::max(ceof, 0.0f);
    if (system) system->emissionRate = ceof * FullRate;
}

void WrongBloodMgr::Bind(engine::Fields& fields) {
    fields("markNumList", markNumList);
    fields("particleList", particleList);
    fields("ceof", ceof);
}

void WrongBloodMgr::GetAllScripts() {
    markNumList.clear();
    particleList.clear();
    for (int i = 0; i < transform().childCount(); i++) {
        auto spot = transform().GetChild(i);
        auto mark = spot->GetComponent<MarkNum>();
        auto system = spot->GetComponent<engine::ParticleSystem>();
        // A child lacking either component is left out of both lists, so index i stays one and the
        // same spot in each.
        if (!mark || !system) continue;
        markNumList.push_back(mark);
        particleList.push_back(system);
    }
}

void WrongBloodMgr::SetSprayPos(engine::vec3 pos) {
    ceof = 1;
    bool sprayed = false;
    for (size_t i = 0; i < markNumList.size(); i++) {
        MarkNum* mark = markNumList[i].ifAlive();
        engine::ParticleSystem* system = particleList[i].ifAlive();
        // The lists are a snapshot, so a spot may have been destroyed since; one that no longer
        // emits is finished and must not hold the percentage at 100.
        if (!mark || !system || !bleeding::Emitting(*system)) continue;
        if (glm::length(system->transform().position() - pos) >= Reach) continue;
        mark->SetCeof();
        // The label follows the spot nearest to stopping: shares of 0.7 and 0.4 show 1 - 0.4 =
        // 0.6.
        ceof = std::min(ceof, mark->ceof);
        sprayed = true;
    }
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    if (!sprayed || !screen) return;
    screen->SetCompletePercentLabel(1 - ceof);
    int level = DataManager::Instance->curLevelIndex;
    bool adviceLevel = std::ranges::find(kSpotAdviceLevels, level) != std::end(kSpotAdviceLevels);
    // In the frame a spot stops its share is clamped to 0, so 1 - 0 passes the threshold at the
    // latest then.
    if (adviceLevel && OperationCamMov::IsIn() && 1 - ceof > kSpotDone) {
        screen->adviceIndex = kSpotAdvice;
        UISBTutorial::Advise(kSpotOverlayAdvice);
    }
}

void WrongBloodMgr::ResetBloodParticle() {
    ceof = 1;
    for (auto& handle : particleList) {
        engine::ParticleSystem* system = handle.ifAlive();
        // The mark's own `ceof` stays as it is: a spot left at 0.4 pours at 10 again, and the next
        // spray takes it up from just under 4.
        if (system && bleeding::Emitting(*system)) system->emissionRate = MarkNum::FullRate;
    }
}

engine::Handle<MarkNum> blood_spot::Make(engine::vec3 point, engine::vec3 normal, float num, bool isHammer) {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    if (!registry || !registry->wrongOptBloodPrb) return {};
    auto spot =
        engine::Templates::Instantiate(registry->wrongOptBloodPrb, registry->world(), registry->wrongOptBloodContainer);
    spot->transform().SetPosition(point);
    spot->transform().SetRotation(engine::LookRotation(normal));
    if (auto system = spot->GetComponent<engine::ParticleSystem>()) {
        bleeding::SetEmitting(*system, !DataManager::Instance->IsLowPerformance());
    }
    auto mark = spot->GetComponent<MarkNum>();
    if (!mark) mark = spot->AddComponent<MarkNum>();
    // `MarkNum::Start` resets just `ceof`, so these values hold whether it runs before or after
    // them.
    mark->num = num;
    mark->isHammer = isHammer;
    return mark;
}

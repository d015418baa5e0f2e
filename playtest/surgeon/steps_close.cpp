// Closing: the needle, the gauze, the saw, the spray, and signing the case sheet.
#include <algorithm>
#include <charconv>
#include <cmath>

#include "body/blood_particle_mgr.h"
#include "body/wrong_blood_mgr.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/operation_camera.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/particle_system.h"
#include "platform/scene/object.h"
#include "playtest/locate.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

using engine::vec2;
using engine::vec3;
using D = DiseaseMgr::DiseaseType;

constexpr float kShortestDressing = 0.12f;  // of the screen's height: a length on the patient
constexpr float kSawSeconds = 4.6f;         // the hand saw takes a limb off after four seconds on it
constexpr float kSpraySeconds = 5.5f;       // a stump stops bleeding after five

bool KeyStep() { return DataManager::Instance && DataManager::Instance->isKeyStepFinish(); }

bool IsAmputation(D type) { return type >= D::ArmLeft_Amputation && type <= D::LegRight_Amputation; }

// A wound's stitch target areas by their numbers: even ones on one lip, the odd one after each on the other.
std::vector<std::pair<int, engine::Object*>> TargetAreas(engine::Object& wound) {
    std::vector<std::pair<int, engine::Object*>> areas;
    for (int i = 0; i < wound.transform().childCount(); i++) {
        engine::Object* child = wound.transform().GetChild(i).ifAlive();
        if (!child) continue;
        const std::string& name = child->name();
        int number = 0;
        auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), number);
        if (ec == std::errc() && end == name.data() + name.size()) areas.push_back({number, child});
    }
    std::sort(areas.begin(), areas.end(), [](auto& a, auto& b) { return a.first < b.first; });
    return areas;
}

// A name in joined-up waves across a box of that size, a little below its middle where the line is.
std::vector<vec2> Signature(vec2 middle, vec2 size) {
    std::vector<vec2> path;
    constexpr int kPoints = 24;
    for (int i = 0; i <= kPoints; i++) {
        float t = float(i) / kPoints;
        float x = (t - 0.5f) + 0.03f * std::cos(t * 6 * 3.14159f);
        float y = -0.08f + 0.22f * std::sin(t * 6 * 3.14159f) * (1 - 0.4f * t);
        path.push_back(middle + vec2(x, y) * size);
    }
    return path;
}

}  // namespace

// The needle swiped from lip to lip, from one target area to its partner, pair by pair until the wound has healed.
bool Surgeon::Stitch(bool inside) {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    // The wound takes no stitch while a foreign body lies in it: one left behind is taken out first.
    if (inside && !LodgedRings().empty() && !Pluck()) return false;
    engine::Handle<engine::Object> wound(LastWound());
    if (!wound) return inside ? Fail("there is no inner wound to stitch") : true;
    engine::Object* healed = tools->cureWoundContainer.ifAlive();
    auto isHealed = [&] { return !wound || wound->transform().parent().ifAlive() == healed; };
    auto areas = TargetAreas(*wound);
    if (areas.size() < 2) return Fail("the wound has no stitch target areas");
    std::vector<engine::vec3> places;
    for (auto& area : areas) places.push_back(area.second->transform().position());
    InView(places);
    if (!Take(ToolType::Needle)) return false;
    // A try cut short leaves some pairs stitched already; those that show are the ones left.
    int stitched = 0;
    for (size_t k = 0; k + 1 < areas.size() && !isHealed(); k += 2) {
        auto from = eyes_.Sees(areas[k].second->transform().position());
        auto to = eyes_.Sees(areas[k + 1].second->transform().position());
        if (!from || !to) continue;
        hand_.Stroke({*from, *to});
        stitched++;
    }
    if (stitched == 0 && !isHealed()) return Fail("the wound's stitch areas are not in view");
    if (!hand_.WatchFor(isHealed, 1)) return Fail("stitching every pair of target areas does not heal the wound");
    return PutAway();
}

// The gauze along each healed wound in view, a little past both ends. A wound stitched inside the patient stays
// out of sight under the skin and is left alone.
bool Surgeon::Dress() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* healed = tools ? tools->cureWoundContainer.ifAlive() : nullptr;
    auto ends = [&](engine::Object& wound) -> std::optional<std::pair<vec2, vec2>> {
        auto line = Eyes::CentreLine(wound);
        if (line.size() < 2) return std::nullopt;
        vec3 past = (line.back() - line.front()) * 0.15f;
        auto from = eyes_.Sees(line.front() - past), to = eyes_.Sees(line.back() + past);
        if (!from || !to) return std::nullopt;
        // A scrap of a wound (a cut cut short) takes a stroke of a gauze strip's usual length over it.
        float shortest = eyes_.screen().y * kShortestDressing, length = glm::distance(*from, *to);
        if (length < shortest) {
            vec2 along = length > 1 ? (*to - *from) / length : vec2(1, 0), middle = (*from + *to) * 0.5f;
            return std::pair{middle - along * shortest * 0.5f, middle + along * shortest * 0.5f};
        }
        return std::pair{*from, *to};
    };
    auto inView = [&] {
        std::vector<engine::Object*> found = Eyes::ChildrenOf(healed);
        std::erase_if(found, [&](engine::Object* wound) { return !ends(*wound); });
        return found;
    };
    if (inView().empty()) return true;
    if (!Take(ToolType::Bandage)) return false;
    for (int tries = 0; tries < 4 && !inView().empty(); tries++) {
        auto [from, to] = *ends(*inView().front());
        hand_.Stroke({from, to}, 0.1f);
    }
    if (!inView().empty()) return Fail("the gauze along the healed wound does not dress it");
    return PutAway();
}

// The hand saw held on the limb where it is to come off.
bool Surgeon::Saw() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    if (!tools || !BringIntoView(tools->amputationPos)) return false;
    if (!Take(ToolType::Saw)) return false;
    auto at = eyes_.Sees(tools->amputationPos);
    if (!at) return Fail("the place to saw is not in view");
    hand_.Press(*at);
    hand_.WatchFor(KeyStep, kSawSeconds + 1);
    hand_.Lift();
    if (!KeyStep()) return Fail("sawing at the limb does not take it off");
    return PutAway();
}

// The spray on what bleeds: the stump, or inside whatever pours, an organ's vessels or a blood spot. The spray
// reaches every source around where it points, so one steady hold on one of them does.
bool Surgeon::Staunch() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    UIPlaying* playing = UIPlaying::Instance.ifAlive();
    if (!tools || !playing || playing->LoseHealthVal() <= 0) return true;
    std::vector<vec3> targets;
    if (IsAmputation(DiseaseMgr::Instance->curDiseaseType)) {
        targets.push_back(tools->amputationPos);
    } else if (OperationCamera::IsIn()) {
        if (BloodParticleMgr* sources = BloodParticleMgr::Instance.ifAlive()) {
            for (auto& source : sources->bloodClassList) {
                auto* pouring = source.rateCeof > 0 ? source.particleSystem.ifAlive() : nullptr;
                if (pouring) targets.push_back(pouring->gameObject().transform().position());
            }
        }
        for (engine::Object* spot : Eyes::ChildrenOf(tools->wrongOptBloodContainer.ifAlive())) {
            auto mark = spot->GetComponent<MarkNum>();
            if (!mark || !mark->hasMark) targets.push_back(Eyes::Middle(*spot));
        }
    }
    std::erase_if(targets, [&](vec3 target) { return !eyes_.Sees(target); });
    if (targets.empty()) return true;
    int before = playing->LoseHealthVal();
    if (!Take(ToolType::Spray)) return false;
    // The mist settles only where the nozzle points at something solid, so it aims beside a source that pours
    // from an open vessel.
    auto at = eyes_.Sees(targets.front());
    if (auto solid = at ? eyes_.SeesSolidNear(*at) : std::nullopt) GuideAlong({*solid}, kSpraySeconds);
    if (playing->LoseHealthVal() >= before) return Fail("spraying what bleeds does not lower the bleeding");
    return PutAway();
}

// The case sheet opened, its signature box tapped, a name written across it and the box tapped again.
bool Surgeon::Sign() {
    if (!PutAway()) return false;
    auto box = [&] { return eyes_.Button(parts::Signature()); };
    // A try cut short may have left the sheet open at its box, with the case button hidden under it.
    auto caseButton = eyes_.Button(parts::CaseButton());
    if (!caseButton && !box()) return Fail("the case button is not on screen");
    if (caseButton) hand_.Tap(*caseButton);
    if (!hand_.WatchFor([&] { return bool(box()); }, 1)) {
        if (auto close = eyes_.Button(parts::SheetClose())) hand_.Tap(*close);
        return Fail(KeyStep() ? "the signature box on the case sheet does not take a tap"
                              : "the signature box stays shut: the operation's key step is not done");
    }
    hand_.Tap(*box());
    hand_.Watch(0.8f);
    auto middle = box();
    auto size = parts::Signature() ? WidgetSize(*parts::Signature()) : std::nullopt;
    if (!middle || !size) return Fail("the signature box is not in view once the sheet is zoomed");
    hand_.Stroke(Signature(*middle, *size * 0.7f));
    // The sheet may have been shut under the pen (the pause closes it): then it is signed again.
    if (!box()) return Fail("the case sheet shut while the name was written");
    hand_.Tap(*box());
    auto observing = [&] { return Finished() || (UIPlaying::Instance && UIPlaying::Instance->isObserving); };
    if (!hand_.WatchFor(observing, 2)) return Fail("signing does not start the observation");
    return true;
}

}  // namespace playtest

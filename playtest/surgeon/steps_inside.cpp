// Inside the patient: the ribs, the laser, the loose organ, the replacement organ and the foreign bodies.
#include <algorithm>

#include <fmt/format.h>

#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "guidance/ui_tutorial.h"
#include "operation/select_tool.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "playtest/surgeon/screen_parts.h"
#include "playtest/surgeon/surgeon.h"

namespace playtest {
namespace {

using engine::vec2;
using D = DiseaseMgr::DiseaseType;

constexpr float kBurnSeconds = 3.6f;    // an organ comes off after three seconds under the beam
constexpr float kLaserLeadPixels = 50;  // on a 480-wide screen the beam lands this far left of the finger
constexpr float kBlowSeconds = 0.6f;    // the hammer strikes once in each swing of this length
constexpr float kRibMargin = 2;
const vec2 kMiss{Hand::MissUnits, -Hand::MissUnits};  // the worst miss, to the side and below         // virtual units:
                                                      // how far inside a rib's outline the hammer aims

bool KeyStep() { return DataManager::Instance && DataManager::Instance->isKeyStepFinish(); }

// Every showing object below `root` that is on `layer`, or named `name` when a name is given.
void Collect(engine::Object* root, int layer, std::string_view name, std::vector<engine::Object*>& out) {
    for (engine::Object* child : Eyes::ChildrenOf(root)) {
        if ((name.empty() || child->name() == name) && (layer < 0 || child->layer() == layer)) out.push_back(child);
        Collect(child, layer, name, out);
    }
}

std::vector<engine::Object*> SceneObjects(engine::World& world, int layer, std::string_view name) {
    std::vector<engine::Object*> found;
    for (engine::Object* root : world.roots()) {
        if (!root->activeInHierarchy()) continue;
        if ((name.empty() || root->name() == name) && (layer < 0 || root->layer() == layer)) found.push_back(root);
        Collect(root, layer, name, found);
    }
    return found;
}

// The organ that the case takes out by hand, below the container of loose parts.
std::string_view LooseOrgan(D type) {
    switch (type) {
        case D::Brain_Change: return "Brain";
        case D::Liver_Change: return "Liver";
        case D::AdrinalGlandLeft_Excise: return "AdrenalGlandLeft";
        case D::AdrinalGlandRight_Excise: return "AdrenalGlandRight";
        case D::Pancreas_Excise: return "yixian";
        case D::Spleen_Excise: return "pi";
        default: return "";
    }
}

// The organ whose cut point the laser burns in each case, as the case sheet names it; the parent of its cut point.
std::string_view OrganToBurn(D type) {
    switch (type) {
        case D::KidneyLeft_Change:
        case D::KidneyLeft_Excise: return "KidneyLeft";
        case D::KidneyRight_Change:
        case D::KidneyRight_Excise: return "KidneyRight";
        case D::Stomach_Change: return "Stomach";
        case D::LiverLeft_Cut: return "LiverLeft";
        case D::LiverRight_Cut: return "LiverRight";
        case D::LungLeftMin_Cut: return "LungLeftMin";
        case D::LungLeftMax_Cut: return "LungLeftMax";
        case D::LungRightMin_Cut: return "LungRightMin";
        case D::LungRightMax_Cut: return "LungRightMax";
        case D::Appendix_Excise: return "Appendix";
        case D::GallBladder_Excise: return "Gallbladder";
        default: return "Heart";
    }
}

constexpr engine::vec3 kTrayPlace{141.6f, 39.1f, 57.2f};  // where the forceps' tray stays in view

engine::vec3 OldOrganPlace(const SelectTool& tools, D type) {
    switch (type) {
        case D::KidneyLeft_Change: return tools.kidneyLOriPos;
        case D::KidneyRight_Change: return tools.kidneyROriPos;
        case D::Brain_Change: return tools.brainOriPos;
        case D::Liver_Change: return tools.liverOriPos;
        case D::Stomach_Change: return tools.stomachOriPos;
        default: return tools.heartOriPos;
    }
}

}  // namespace

// The hammer on the rib in clear view nearest the middle, a blow at a time, until the ribs fly off. The hammer
// swings while the finger is down, so the finger lifts as soon as the rib breaks, before the next swing lands on
// what lay beneath it.
bool Surgeon::Hammer() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    vec2 middle = eyes_.screen() * 0.5f;
    auto ribs = [&] {
        std::vector<engine::Object*> found;
        Collect(tools ? tools->tutorialBone.ifAlive() : nullptr, parts::BoneLayer, "", found);
        std::erase_if(found, [&](engine::Object* o) { return !eyes_.Sees(Eyes::Middle(*o)); });
        return found;
    };
    auto nearestRib = [&] {
        std::pair<engine::Object*, vec2> best{nullptr, {}};
        for (engine::Object* rib : ribs()) {
            auto at = eyes_.SeesClearly(*rib, middle, kRibMargin);
            // The finger rides below the hammer's head and must land where it works, not on a button.
            if (at && !eyes_.OnOperatingArea(FingerFor(*at) + kMiss * hand_.pixelsPerUnit())) continue;
            if (at && (!best.first || glm::length(*at - middle) < glm::length(best.second - middle))) best = {rib, *at};
        }
        return best;
    };
    // Once the blows have thrown the ribs off, the few that a weak throw leaves lying in view are no more work for
    // the hammer: the way in is open.
    auto done = [&] { return ribs().empty() || DataManager::Instance->isBoneFlys; };
    if (done()) return true;
    if (!Take(ToolType::Hammer)) return false;
    for (int blows = 0; blows < 12 && !done(); blows++) {
        auto [rib, at] = nearestRib();
        // The last ones may sit under a button at the view's edge (a view moved while the hammer was away).
        if (!rib && InView({Eyes::Middle(*ribs().front())})) std::tie(rib, at) = nearestRib();
        if (!rib) return Fail("no rib is in clear view of the hammer");
        engine::Handle<engine::Object> piece = rib->handle();
        hand_.Press(FingerFor(at));
        if (!hand_.Steer(
                at, [&] { return TipSeen(); }, 0)) {
            hand_.Lift();
            return Fail("the hammer does not show under the finger");
        }
        hand_.WatchFor([&] { return !piece || piece->layer() != parts::BoneLayer; }, kBlowSeconds);
        hand_.Lift();
        // In training the nurse stops the hammer after a few ribs and asks for it back herself.
        if (NurseWaitsIn(UITutorial::RemoveHammer)) return true;
    }
    if (!done()) return Fail("hammering the ribs does not break them away");
    return PutAway();
}

// The laser held on the cut point of the case's organ until the organ comes off. Other organs show cut points too;
// burning those would only hurt the patient.
bool Surgeon::Burn() {
    std::string_view organ = OrganToBurn(DiseaseMgr::Instance->curDiseaseType);
    auto point = [&]() -> engine::Object* {
        for (engine::Object* found : SceneObjects(eyes_.world(), parts::CutPointLayer, parts::CutPoint)) {
            engine::Object* parent = found->transform().parent().ifAlive();
            if (parent && parent->name() == organ && eyes_.Sees(Eyes::Middle(*found))) return found;
        }
        return nullptr;
    };
    auto anywhere = [&]() -> engine::Object* {
        for (engine::Object* found : SceneObjects(eyes_.world(), parts::CutPointLayer, parts::CutPoint)) {
            engine::Object* parent = found->transform().parent().ifAlive();
            if (parent && parent->name() == organ) return found;
        }
        return nullptr;
    };
    // A try cut short may have burnt the organ off already: then its cut points are gone, even with the laser in hand
    // (they show only while it is).
    if (!anywhere()) {
        if (!Take(ToolType::Lazer)) return false;
        hand_.Watch(0.2f);
        if (!anywhere()) return PutAway();
    }
    if (!point()) InView({Eyes::Middle(*anywhere())});
    if (!point()) return Fail(fmt::format("the cut point of the {} is not in view", organ));
    if (!Take(ToolType::Lazer)) return false;
    float lead = kLaserLeadPixels * eyes_.screen().x / 480;
    for (int tries = 0; tries < 3 && point(); tries++) {
        engine::Handle<engine::Object> target(point());
        auto at = eyes_.Sees(Eyes::Middle(*target));
        hand_.Press(*at + vec2(lead, 0));
        hand_.WatchFor([&] { return !target || !target->activeInHierarchy(); }, kBurnSeconds + 1);
        hand_.Lift();
    }
    // Done when none of the organ's cut points shows, once any left out of view has been brought back into it.
    if (!point() && anywhere()) InView({Eyes::Middle(*anywhere())});
    if (point()) return Fail("the laser on the cut point does not cut the organ off");
    return PutAway();
}

// With the hand empty a finger flicks the loose organ away from its place.
bool Surgeon::DragOut() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    std::string_view name = LooseOrgan(DiseaseMgr::Instance->curDiseaseType);
    engine::Object* container = tools ? tools->throwContainer.ifAlive() : nullptr;
    if (name.empty()) return true;  // the organ rose out by itself when it was cut off
    engine::Object* organ = container ? container->transform().Find(name).ifAlive() : nullptr;
    if (organ && DiseaseMgr::Instance->curDiseaseType == D::Liver_Change && organ->transform().childCount() > 0) {
        organ = organ->transform().GetChild(0).ifAlive();
    }
    if (!organ) return Fail("the organ to take out is not in the body");
    if (!PutAway()) return false;
    // Held by handle: a flicked organ that leaves the view is removed while the hand works.
    engine::Handle<engine::Object> loose = organ->handle();
    engine::vec3 start = organ->transform().position();
    auto out = [&] { return !loose || glm::length(loose->transform().position() - start) > 3; };
    for (int flicks = 0; flicks < 4 && !out(); flicks++) {
        auto at = eyes_.Sees(Eyes::Middle(*loose));
        if (!at) break;
        vec2 away = *at + vec2(at->x < eyes_.screen().x / 2 ? -1 : 1, 0.3f) * eyes_.screen().x * 0.45f;
        hand_.Stroke({*at, away});
        hand_.Watch(0.5f);
    }
    if (!out()) return Fail("flicking the organ does not move it out");
    return true;
}

// The replacement organ taken from the bar and let fall where the old one was, until it snaps in.
bool Surgeon::Drop() {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    if (!tools || !instruments_.OnTheBar(ToolType::Heart)) return Fail("the tool bar holds no replacement organ");
    for (int drops = 0; drops < 3 && !KeyStep(); drops++) {
        // Taken before the place is looked for: an aid left in hand holds the view over the chest until then.
        if (!Take(ToolType::Heart)) return false;
        auto place = eyes_.Sees(OldOrganPlace(*tools, DiseaseMgr::Instance->curDiseaseType));
        if (!place) return Fail("the old organ's place is not in view");
        hand_.Press(*place);
        hand_.Keep(0.3f);
        hand_.Lift();
        hand_.WatchFor(KeyStep, 4);
    }
    if (!KeyStep()) return Fail("the replacement organ let fall over its place does not snap in");
    return true;
}

// The scalpel along the line marked inside: the target strip where one is drawn, else the dashed mark over where
// the foreign body lies.
bool Surgeon::CutInside() {
    if (!Take(ToolType::Knife)) return false;
    std::optional<std::pair<vec2, vec2>> ends;
    if (engine::Object* line = eyes_.Showing(parts::InnerCutLine)) {
        ends = eyes_.SeesStrip(*line);
    } else {
        bool colon = DiseaseMgr::Instance->curDiseaseType == D::Dachang_ForeignBody;
        engine::Object* mark = eyes_.Showing(colon ? parts::IntestineMark : parts::StomachMark);
        if (mark) ends = eyes_.SeesEnds(*mark);
    }
    if (!ends) return Fail("no line to cut is marked inside");
    hand_.Stroke({ends->first, ends->second}, 0.1f);
    // A stroke cut short before it drew a strip is no cut: it is cleared away with whatever showed in it.
    engine::Object* cut = LastWound();
    if (!cut || Eyes::CentreLine(*cut).size() < 3) return Fail("the inner cut does not stay open");
    if (LodgedRings().empty()) return Fail("the inner cut shows no foreign body");
    innerCut_ = cut->handle();
    return PutAway();
}

// The foreign bodies still lying in a cut: those on the tray or in the jaws are out.
std::vector<engine::Object*> Surgeon::LodgedRings() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    engine::Object* wounds = tools ? tools->knifeWoundContainer.ifAlive() : nullptr;
    auto found = SceneObjects(eyes_.world(), -1, parts::ForeignBody);
    std::erase_if(found, [&](engine::Object* ring) {
        engine::Object* wound = ring->transform().parent().ifAlive();
        return !wound || !wounds || wound->transform().parent().ifAlive() != wounds;
    });
    return found;
}

// Each foreign body picked from the wound by the forceps and dropped on their tray. The eye goes back to the cut
// for each one, since a view moved while the hand was busy may have taken the rest out of sight.
bool Surgeon::Pluck() {
    for (int tries = 0; tries < 8 && !LodgedRings().empty(); tries++) {
        engine::Handle<engine::Object> ring = LodgedRings().front()->handle();
        if (!InView({Eyes::Middle(*ring)}))
            return Fail("the foreign body left in the wound cannot be brought into view");
        if (!Take(ToolType::Tweezers)) return false;
        auto at = ring ? eyes_.Sees(Eyes::Middle(*ring)) : std::nullopt;
        if (!at) continue;
        auto tray = eyes_.SeesInHand(kTrayPlace);
        if (!tray) return Fail("the forceps' tray is not in view");
        if (!GuideAlong({*at, *tray}, 0.3f)) return false;
    }
    if (!LodgedRings().empty()) return Fail("the forceps do not take the foreign bodies out");
    return PutAway();
}

}  // namespace playtest

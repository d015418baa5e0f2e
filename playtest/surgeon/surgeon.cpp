#include "playtest/surgeon/surgeon.h"

#include <algorithm>

#include <fmt/format.h>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "core/ui_manager.h"
#include "guidance/ui_sb_tutorial.h"
#include "guidance/ui_tutorial.h"
#include "menus/ui_finish.h"
#include "operation/expert_link.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "playtest/player.h"
#include "playtest/surgeon/advice_reader.h"
#include "playtest/surgeon/screen_parts.h"

namespace playtest {
namespace {

constexpr float kTableSeconds = 15;  // the loading screen, the arrival and the bar being built
constexpr int CTTrainingLevel = -2;
constexpr float kRestingFingerSeconds = 3;  // the longest the surgeon waits for a resting finger to lift

// Steps that only soften costs: one that cannot be done is passed over.
bool Optional(Act step) { return step == Act::Swab || step == Act::Inject || step == Act::Staunch; }

// Where an instrument works: at its origin, but for the spray, whose mist leaves the nozzle on its posed model.
engine::vec3 WorkingPoint(engine::Object& tool) {
    if (engine::Object* nozzle = tool.transform().Find("Model/Head/Nozzle").ifAlive()) {
        return nozzle->transform().position();
    }
    return tool.transform().position();
}

const UIFinish* ResultShowing() {
    UIManager* ui = UIManager::Instance.ifAlive();
    if (!ui) return nullptr;
    // The rating request may open over the result screen after a first win.
    for (auto it = ui->panelList.rbegin(); it != ui->panelList.rend(); ++it) {
        if (auto* result = dynamic_cast<const UIFinish*>(it->ifAlive())) return result;
    }
    return nullptr;
}

}  // namespace

Surgeon::Surgeon(Player& player, uint64_t seed, bool expert)
    : player_(player), eyes_(player.world()), hand_(player, seed), instruments_(eyes_, hand_), expert_(expert) {}

bool Surgeon::Fail(std::string why) {
    why_ = std::move(why);
    return false;
}

void Surgeon::Picture(const std::string& name) {
    if (!player_.options().shots.empty()) player_.Shot(name);
}

bool Surgeon::Finished() const { return ResultShowing() != nullptr; }

// The operation screen is up, the bar built and the case sheet that opens at the start closed again.
bool Surgeon::WaitForTheTable() {
    bool up = hand_.WatchFor([] { return UIPlaying::Instance && SelectTool::Instance; }, kTableSeconds);
    if (!up) return Fail("the operation screen does not come up");
    // An arrival scene's intro moves the camera until it hands it over; a player waits for it to settle.
    bool settled = hand_.WatchFor(
        [] {
            const OperationCamMov* camera = OperationCamMov::Current();
            return !camera || (camera->enabled() && camera->isStartAniFinish);
        },
        kTableSeconds);
    if (!settled) return Fail("the arrival's intro never hands the camera over");
    hand_.Watch(1);
    ReadAdvice(eyes_, hand_);
    if (auto close = eyes_.Button(parts::SheetClose())) hand_.Tap(*close);
    ReadAdvice(eyes_, hand_);
    return true;
}

Verdict Surgeon::Operate(std::optional<Act> last) {
    Verdict verdict;
    // The CT training ends by loading the first operation, which is then played like any other.
    if (DataManager::Instance->curLevelIndex == CTTrainingLevel && !ScanInTheCTRoom()) return {false, false, why_};
    if (!WaitForTheTable()) return {false, false, why_};
    auto* disease = DiseaseMgr::Instance.ifAlive();
    const std::vector<Act>* steps = TrainingPlan(DataManager::Instance->curLevelIndex);
    if (!steps) steps = &KindOf(disease->curDiseaseType).steps;
    int number = 0;
    for (Act step : *steps) {
        if (Finished()) break;
        if (!FollowNurse()) return {false, false, why_};
        if (!TakeDetour(step)) return {false, false, fmt::format("the detour before {}: {}", ActName(step), why_)};
        bool done = Perform(step);
        // Each step leaves a picture of how it ended.
        std::string name(ActName(step));
        std::replace(name.begin(), name.end(), ' ', '-');
        Picture(fmt::format("step{:02}-{}.png", ++number, name));
        if (!done) return {false, false, fmt::format("{}: {}", ActName(step), why_)};
        if (step == last) return verdict;
    }
    if (!FollowNurse()) return {false, false, why_};
    if (!hand_.WatchFor([&] { return Finished(); }, 10)) return {false, false, "no result screen opens after signing"};
    const UIFinish* result = ResultShowing();
    verdict.ended = true;
    verdict.won = result->IsWin();
    if (!verdict.won) verdict.stop = "the operation was lost";
    return verdict;
}

// What stopped the first try is told: later tries may fail only for what the first left behind.
bool Surgeon::Perform(Act step) {
    std::string first;
    int spoiled = 0;
    for (int i = 0; i < Tries; i++) {
        why_.clear();
        int before = interruptions_();
        WaitForRestingFinger();
        CloseStrayDialog();
        CloseCaseSheet(step);
        if (!FollowAidNurse()) return false;
        DismissBanner();
        ReadAdvice(eyes_, hand_);
        if (expert_ ? ByTheExpert(step) : Attempt(step)) return true;
        if (Finished()) return true;
        if (interruptions_() != before && spoiled++ < MostSpoiled) {
            i--;
            continue;
        }
        if (first.empty()) first = why_;
    }
    why_ = first;
    if (spoiled > MostSpoiled) why_ += fmt::format(" (after {} tries cut short by interruptions)", MostSpoiled);
    return Optional(step);
}

// A finger of the other hand left resting on the glass parks the instrument and turns a stroke into a pinch. A
// player feels it and starts again only once it is off; it comes up on its own within a moment.
void Surgeon::WaitForRestingFinger() {
    hand_.WatchFor([&] { return !player_.anyFingerDown(); }, kRestingFingerSeconds);
}

// A dialog that a touch opened by mistake (a counter's "+" under an instrument's stroke) is closed by the back key.
void Surgeon::CloseStrayDialog() {
    for (int i = 0; i < 4 && parts::StrayDialog(); i++) {
        player_.Back();
        hand_.Watch(0.4f);
    }
}

// A case sheet that a touch opened in passing covers the patient; only the signing wants it open.
void Surgeon::CloseCaseSheet(Act step) {
    if (step == Act::Sign || UITutorial::Instance) return;
    if (auto close = eyes_.Button(parts::SheetClose())) {
        hand_.Tap(*close);
        hand_.Watch(0.5f);
    }
}

void Surgeon::DismissBanner() {
    engine::Object* cross = parts::BannerClose();
    auto at = cross ? eyes_.Button(cross) : std::nullopt;
    if (!at) return;
    if (!PutAway()) return;
    hand_.Tap(*at);
    hand_.Watch(UIPlaying::BannerSeconds);
}

bool Surgeon::Attempt(Act step) {
    switch (step) {
        case Act::Swab: return Swab();
        case Act::Inject: return Inject();
        case Act::Cut: return Cut();
        case Act::Spread: return Spread();
        case Act::Dive: return Camera(true);
        case Act::Hammer: return Hammer();
        case Act::Burn: return Burn();
        case Act::CutInside: return CutInside();
        case Act::Pluck: return Pluck();
        case Act::StitchInside: return Stitch(true);
        case Act::DragOut: return DragOut();
        case Act::Drop: return Drop();
        case Act::Surface: return Camera(false);
        case Act::Saw: return Saw();
        case Act::Staunch: return Staunch();
        case Act::Stitch: return Stitch(false);
        case Act::Dress: return Dress();
        case Act::Sign: return Sign();
    }
    return false;
}

// The expert does the steps that make up its own list; the surgeon still opens, dives and signs by hand.
bool Surgeon::ByTheExpert(Act step) {
    if (step == Act::Sign || step == Act::Dive || step == Act::Surface || Optional(step)) return Attempt(step);
    // An earlier use may have done this step along with its own; once the expert has nothing left its button greys.
    if (parts::ExpertButton() && !Eyes::LooksUsable(*parts::ExpertButton())) return true;
    auto button = eyes_.Button(parts::ExpertButton());
    if (!button) return Fail("the expert's button is not on screen");
    hand_.Tap(*button);
    auto working = [] { return ExpertLink::Current() && ExpertLink::Current()->IsWorking(); };
    if (!hand_.WatchFor([&] { return !working(); }, 40)) return Fail("the expert does not finish its step");
    hand_.Rest();
    return true;
}

bool Surgeon::Take(ToolType kind) {
    taken_ = kind;
    return instruments_.TakeUp(kind, why_);
}
// In the second training operation the nurse keeps the cancel button off once the hammer is back; the next
// instrument taken from the drawer then takes the place of the one in hand.
bool Surgeon::PutAway() {
    if (UITutorial::Instance && !eyes_.Button(parts::CancelButton())) return true;
    return instruments_.PutAway(why_);
}

std::optional<engine::vec2> Surgeon::TipSeen() {
    engine::Object* tool = instruments_.InHand();
    auto tip = tool ? eyes_.SeesInHand(WorkingPoint(*tool)) : std::nullopt;
    if (tip && hand_.down()) sightings_[taken_].push_back({hand_.finger(), *tip});
    return tip;
}

engine::vec2 Surgeon::FingerFor(engine::vec2 target) const {
    const std::pair<engine::vec2, engine::vec2>* nearest = nullptr;
    auto kind = sightings_.find(taken_);
    if (kind == sightings_.end()) return target;
    for (auto& seen : kind->second) {
        if (!nearest || std::abs(seen.second.y - target.y) < std::abs(nearest->second.y - target.y)) nearest = &seen;
    }
    return nearest ? target - (nearest->second - nearest->first) : target;
}

bool Surgeon::GuideAlong(const std::vector<engine::vec2>& points, float hold, const std::function<bool()>& done) {
    if (points.empty()) return false;
    hand_.Press(FingerFor(points.front()));
    hand_.Keep(0.1f);
    for (size_t i = 0; i < points.size() && !(done && done()); i++) {
        if (i > 0) hand_.MoveTo(FingerFor(points[i]));
        if (!hand_.Steer(
                points[i], [&] { return TipSeen(); }, 0)) {
            hand_.Lift();
            return Fail("the instrument in hand does not show under the finger");
        }
    }
    hand_.Keep(hold);
    hand_.Lift();
    return true;
}

bool Surgeon::BringIntoView(engine::vec3 world) {
    engine::vec2 middle = eyes_.screen() * 0.5f;
    // Near on each axis by its own side: on a tall screen a quarter of the height is most of the width.
    auto near = [&](engine::vec2 off) { return glm::all(glm::lessThan(glm::abs(off), eyes_.screen() * 0.25f)); };
    std::optional<engine::vec2> before;
    bool stuck = false;
    for (int drags = 0; drags < 8; drags++) {
        auto at = eyes_.Toward(world);
        if (!at) return Fail("the place is behind the camera");
        engine::vec2 off = middle - *at;
        if (near(off)) return true;
        if (!PutAway()) return false;
        // A drag that moved nothing met a wall (the elevator's): one along a single axis may still get through.
        stuck = stuck || (before && glm::length(*at - *before) < 2);
        if (stuck) off = drags % 2 ? engine::vec2(off.x, 0) : engine::vec2(0, off.y);
        before = at;
        // The scene follows the finger; a third of the screen at most a drag, from the middle.
        if (glm::length(off) > eyes_.screen().y / 3) off = glm::normalize(off) * (eyes_.screen().y / 3);
        hand_.Stroke({middle - off * 0.5f, middle + off * 0.5f});
    }
    auto at = eyes_.Toward(world);
    if (!at || !near(middle - *at)) return Fail("panning does not bring the place into view");
    return true;
}

bool Surgeon::InView(const std::vector<engine::vec3>& points) {
    // Well inside the screen: a thing at its very edge is under the bars and buttons, or half out of the picture.
    // Zoomed in, a thing well inside may still lie under the aid buttons; a lesson's overlay covers all alike.
    auto allSeen = [&] {
        engine::vec2 screen = eyes_.screen();
        bool lesson = UITutorial::Instance || UISBTutorial::Instance;
        return std::all_of(points.begin(), points.end(), [&](engine::vec3 p) {
            auto at = eyes_.Sees(p);
            return at && glm::all(glm::greaterThan(*at, screen * 0.12f)) &&
                   glm::all(glm::lessThan(*at, screen * 0.88f)) && (lesson || eyes_.OnOperatingArea(*at));
        });
    };
    if (points.empty() || allSeen()) return true;
    engine::vec3 middle(0);
    for (engine::vec3 p : points) middle += p / float(points.size());
    // Zoomed in too far for all of them, or against the rig's limits: two fingers pinch the view out, and again.
    float width = eyes_.screen().x;
    for (int pinches = 0; pinches < 5 && !allSeen(); pinches++) {
        if (pinches > 0) {
            if (!PutAway()) return false;
            hand_.Spread(eyes_.screen() * 0.5f, {1, 0}, width * 0.7f, width * 0.15f);
        }
        BringIntoView(middle);
    }
    return allSeen();
}

engine::Object* Surgeon::LastWound() const {
    SelectTool* tools = SelectTool::Instance.ifAlive();
    auto wounds = Eyes::ChildrenOf(tools ? tools->knifeWoundContainer.ifAlive() : nullptr);
    return wounds.empty() ? nullptr : wounds.back();
}

}  // namespace playtest

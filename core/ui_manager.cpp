/*
 * Opens and closes screens and recomputes their depths after each change, instead of adjusting
 * them one by one. Opening runs from the template through the stack and the depth layout to the
 * event; closing finds the screen by its object name, destroys it, and either lays out what is
 * left or hides the blocker. The stack holds handles, which die when a scene takes its objects
 * away, so dead entries are dropped or skipped before use. The blocker and the scene root are
 * cached and made or found again when they are gone.
 */
#include "core/ui_manager.h"

#include <algorithm>

#include "core/data_manager.h"
#include "core/playing_screen.h"
#include "platform/data/templates.h"
#include "platform/scene/log.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/world.h"
#include "platform/ui/ui_root.h"

ENGINE_COMPONENT(UIManager);

namespace {

constexpr std::string_view kTemplateFolder = "UIPrefabs/";
constexpr std::string_view kLoadingScene = "Loading";

bool InOperation() { return PlayingScreen::Current() != nullptr; }

}  // namespace

void UIManager::Awake() {
    // A second copy destroys its own object and returns before it touches `Instance`, so the first
    // one stays registered.
    if (Instance) {
        world().Destroy(gameObject());
        return;
    }
    Instance = this;
    world().DontDestroyOnLoad(gameObject());
}

void UIManager::Start() {
    curUIRoot = FindUIRoot();
    panelList.clear();
    EnsureDisablePanel();
}

// The first widget root of the scene: the object that carries the widget camera and the screens. A root that
// outlives scene changes (the desktop host's own) is taken only when the scene has none, or its screens would
// outlive the scene too.
engine::Handle<engine::Object> UIManager::FindUIRoot() const {
    engine::Handle<engine::Object> persistent;
    for (auto& root : world().FindObjectsOfType<engine::UIRoot>()) {
        if (root->gameObject().scene != engine::Object::kPersistent) return root->gameObject().handle();
        // Only the first persistent root is kept as the fallback; the loop goes on, since a root
        // of the scene itself still wins.
        if (!persistent) persistent = root->gameObject().handle();
    }
    return persistent;
}

engine::Handle<UIPanelFunc> UIManager::CreatePanel(UIPanelType type) {
    std::string name(TemplateNameOf(type));
    auto prototype = engine::Templates::TryLoad(std::string(kTemplateFolder) + name);
    if (!prototype) {
        engine::Log::Warning("no screen template {}{}", kTemplateFolder, name);
        return {};
    }
    // The cached root is looked up again when it went with its scene, and also while it is a
    // persistent one, so that a scene root that has appeared since is preferred.
    if (!curUIRoot || curUIRoot->scene == engine::Object::kPersistent) curUIRoot = FindUIRoot();
    auto object = engine::Templates::Instantiate(prototype, world(), curUIRoot);
    object->transform().SetLocalPosition(engine::vec3(0));
    UIPanelFunc::Widen(*object);
    // `DisableUIPanel` finds the screen to close by this object name, so it must stay equal to the
    // template name of the type.
    object->SetName(name);
    auto panel = object->GetComponent<UIPanelFunc>();
    if (!panel) {
        // A template without a screen would stay on the screen with nothing to close it.
        engine::Log::Warning("screen template {}{} has no screen", kTemplateFolder, name);
        world().Destroy(*object);
        return {};
    }
    // Set after instantiation, so it replaces any type the template carried. The depth lookup, the
    // top-screen lookup and the back key all go by this field.
    panel->curPanelType = type;
    return panel;
}

void UIManager::EnsureDisablePanel() {
    if (!disablePanel) disablePanel = CreatePanel(UIPanelType::DisablePanel);
}

const TutorialOverlay* UIManager::Overlay() const {
    // Null when there is no tutorial panel, and also when its class does not implement
    // `TutorialOverlay`.
    return dynamic_cast<const TutorialOverlay*>(tutorialPanel.ifAlive());
}

// --- The stack.

// A screen whose object went some other way (with its scene, or by itself) counts as closed.
void UIManager::ForgetGone() {
    std::erase_if(panelList, [](const engine::Handle<UIPanelFunc>& panel) { return !panel.alive(); });
}

int UIManager::PanelNum() const {
    // Dead handles may stay in the list until the next `ForgetGone`, so the live ones are counted
    // rather than the size taken.
    return int(std::count_if(panelList.begin(), panelList.end(), [](auto& panel) { return panel.alive(); }));
}

UIPanelType UIManager::TopPanelType() const {
    for (auto it = panelList.rbegin(); it != panelList.rend(); ++it) {
        if (it->alive()) return (*it)->curPanelType;
    }
    return UIPanelType::Null;
}

int UIManager::GetPanelDepth(UIPanelType type) const {
    for (auto& panel : panelList) {
        // -100 means that no such screen is open. It differs from -1, which an open screen reports
        // when it has no 2D panel or its depth was never set.
        if (panel.alive() && panel->curPanelType == type) return panel->Depth();
    }
    return NoPanelDepth;
}

void UIManager::SetDisableDepth(int depth) {
    EnsureDisablePanel();
    if (!disablePanel) return;
    // Any negative depth hides the blocker instead of placing it; callers pass -1 when no screen
    // is left.
    if (depth < 0) {
        engine::Log::Debug("Disable disablePanel");
        disablePanel->gameObject().SetActive(false);
        return;
    }
    disablePanel->gameObject().SetActive(true);
    disablePanel->SetDepth(depth);
}

int UIManager::GetDisablePanelDepth() const { return disablePanel ? disablePanel->Depth() : NoDisablePanelDepth; }

// While the tutorial overlay leads on a menu it stays above the blocker, which stays above the top screen.
void UIManager::LayoutDepths() {
    // With the dead entries gone first, `PanelNum` equals the list size, so the indices below and
    // `back()` refer to live screens.
    ForgetGone();
    const TutorialOverlay* overlay = Overlay();
    // While the continue button is up, all depths stay as they are, including that of a screen
    // just pushed.
    if (overlay && overlay->ContinueButtonShown()) return;
    EnsureDisablePanel();
    if (disablePanel) disablePanel->gameObject().SetActive(true);
    if (panelList.empty()) return SetDisableDepth(-1);
    int n = PanelNum();
    // With three screens open, the lower two get 2 and 4. Then the blocker gets 6 and the top 8,
    // or, when the overlay leads, the top 6, the blocker 8 and the overlay 10.
    for (int i = 0; i < n - 1; i++) panelList[size_t(i)]->SetDepth(2 * (i + 1));
    UIPanelFunc& top = *panelList.back();
    // During an operation, or at the `ClickEquip` step, the usual order applies: the top screen
    // stays above the blocker, and the overlay's own depth is not touched.
    if (overlay && !InOperation() && overlay->CurrentStep() != TutorialOverlay::ClickEquip) {
        top.SetDepth(2 * n);
        SetDisableDepth(2 * n + 2);
        tutorialPanel->SetDepth(2 * n + 4);
    } else {
        SetDisableDepth(2 * n);
        top.SetDepth(2 * n + 2);
    }
}

void UIManager::EnableUIPanel(UIPanelType type) {
    // This kind is neither stacked nor remembered here: `PanelNum` does not count it, the blocker
    // does not react to it, and `DisableUIPanel` cannot find it in the list.
    if (type == UIPanelType::SBTutorial) {
        CreatePanel(type);
        return;
    }
    if (type == UIPanelType::Tutorial) {
        if (tutorialPanel) return;
        tutorialPanel = CreatePanel(type);
        // Stacked depths grow by 2 a screen, so 100 keeps the overlay well above an ordinary
        // stack.
        if (tutorialPanel) tutorialPanel->SetDepth(TutorialDepth);
        return;
    }
    if (const TutorialOverlay* overlay = Overlay()) {
        int step = overlay->CurrentStep();
        // Depth 1 puts the overlay under the lowest stacked depth, 2, while another screen opens.
        // If the overlay leads on a menu, `LayoutDepths` raises it again afterwards.
        if (step != TutorialOverlay::ShowSelect && step != TutorialOverlay::SelectLevel) tutorialPanel->SetDepth(1);
    }
    // A type is stacked once at most: asking for an open screen creates nothing and raises no
    // event.
    if (GetPanelDepth(type) != NoPanelDepth) return;
    PushPanel(type);
}

void UIManager::PushPanel(UIPanelType type) {
    auto panel = CreatePanel(type);
    if (!panel) return;
    panelList.push_back(panel);
    // Depths are settled before the event, so its listeners see the new screen already in place.
    LayoutDepths();
    OnGeneratePanel.Raise();
}

void UIManager::CloseTutorial() {
    if (tutorialPanel) world().Destroy(tutorialPanel->gameObject());
    // Clearing the handle first makes `Overlay` report none, so the layout below returns to the
    // usual order of blocker and top screen.
    tutorialPanel = nullptr;
    LayoutDepths();
}

void UIManager::DisableUIPanel(UIPanelType type) {
    PlayingScreen* playing = PlayingScreen::Current();
    // Closing the shop, or the energy or cash screen with no shop behind it, lets the operation go on.
    bool shopOpen = GetPanelDepth(UIPanelType::Shop) != NoPanelDepth;
    // The shop was looked up before anything is closed. When the energy screen closes over an open
    // shop, the timer stays as it is until the shop itself closes.
    if (playing &&
        (type == UIPanelType::Shop || ((type == UIPanelType::Energy || type == UIPanelType::Cash) && !shopOpen))) {
        playing->StartTimer();
    }
    if (type == UIPanelType::Tutorial) return CloseTutorial();
    ForgetGone();
    if (tutorialPanel && panelList.empty()) tutorialPanel->SetDepth(TutorialDepth);
    std::string_view name = TemplateNameOf(type);
    for (auto it = panelList.begin(); it != panelList.end(); ++it) {
        // Only the oldest match is closed. The loop must end after `erase`, which invalidates the
        // iterator.
        if ((*it)->gameObject().name() != name) continue;
        world().Destroy((*it)->gameObject());
        panelList.erase(it);
        break;
    }
    // With screens still open the method ends here, so `OnDisablePanel` is raised only when the
    // stack is empty at this point.
    if (!panelList.empty()) return LayoutDepths();
    SetDisableDepth(-1);
    DataManager* data = DataManager::Instance.ifAlive();
    // The daily bonus opens by itself the first time the main table is left with no screen open.
    if (data && data->IsFirstBackMainTable() && !InOperation()) {
        // The flag is cleared before the bonus opens; otherwise closing the bonus would empty the
        // stack and open it again.
        data->SetIsFirstBackMainTable(false);
        EnableUIPanel(UIPanelType::DailyBonus);
    }
    OnDisablePanel.Raise();
}

bool UIManager::IsFirstPlay() const {
    DataManager* data = DataManager::Instance.ifAlive();
    // Without a data manager the answer is false, so nothing is held back as a first play.
    return data && data->IsFirstPlay();
}

void UIManager::SetIsFirstPlay(bool value) {
    if (DataManager* data = DataManager::Instance.ifAlive()) data->SetIsFirstPlay(value);
}

// --- Scenes.

void UIManager::LoadScence(std::string_view ScenceName) {
    static constexpr std::pair<std::string_view, int> kScenes[] = {{"CTRoom", OperationScene},
                                                                   {"OperationScence", OperationScene},
                                                                   {"BattleFieldHospital", BattleFieldScene},
                                                                   {"ElevatorScence", ElevatorScene},
                                                                   {"Ambulance", AmbulanceScene},
                                                                   {"MainUI", MainUIScene},
                                                                   {"CTRoomScence", CTRoomScene}};
    for (auto& [name, index] : kScenes) {
        // Only the target's index is recorded here; the scene loaded below is the loading scene.
        // "CTRoom" and "OperationScence" both give 3, while "CTRoomScence" gives 7.
        if (name == ScenceName) loadLevel = index;
    }
    world().LoadScene(kLoadingScene);
}

// The screen registry: creates screens from templates, keeps the open ones on a stack with fixed depth rules,
// keeps a modal blocker just under the top screen and the tutorial overlay apart from the stack, and switches scenes
// through the loading scene.
//
// Depths: stacked screens below the top get 2, 4, ..., 2(n - 1); the blocker and the top screen get 2n and 2n + 2,
// or, while the tutorial overlay leads on a menu, the top screen 2n, the blocker 2n + 2 and the overlay 2n + 4.
// Its object is the start-up object of the first scene and the only one that survives scene changes; the other
// long-lived services sit on it or below it.
#pragma once

#include <string_view>
#include <vector>

#include "core/ui_panel_func.h"
#include "platform/scene/event.h"

// What the registry needs to know of the tutorial overlay, whose class comes with the tutorials.
class TutorialOverlay {
public:
    virtual ~TutorialOverlay() = default;
    virtual bool ContinueButtonShown() const = 0;  // its full-screen continue button is active
    virtual int CurrentStep() const = 0;
    static constexpr int ShowSelect = 2, SelectLevel = 3, ClickEquip = 42;
};

class UIManager : public engine::Component {
public:
    using UIPanelType = ::UIPanelType;
    using OnPanelNumChange = engine::Event<>;

    static constexpr int TutorialDepth = 100;
    static constexpr int NoPanelDepth = -100;
    static constexpr int NoDisablePanelDepth = -2;
    // Build indices of the scenes that `LoadScence` switches to.
    static constexpr int MainUIScene = 1, OperationScene = 3, AmbulanceScene = 4, BattleFieldScene = 5,
                         ElevatorScene = 6, CTRoomScene = 7;

    static inline engine::Handle<UIManager> Instance;

    void Awake() override;
    void Start() override;

    void EnableUIPanel(UIPanelType type);
    void DisableUIPanel(UIPanelType type);
    void ClearAllUIPanel() { panelList.clear(); }
    int PanelNum() const;
    UIPanelType TopPanelType() const;
    int GetPanelDepth(UIPanelType type) const;
    void SetDisableDepth(int depth);
    int GetDisablePanelDepth() const;
    bool IsFirstPlay() const;
    void SetIsFirstPlay(bool value);
    void LoadScence(std::string_view ScenceName);

    OnPanelNumChange OnGeneratePanel;
    OnPanelNumChange OnDisablePanel;

    std::vector<engine::Handle<UIPanelFunc>> panelList;  // oldest first; the last is the top screen
    engine::Handle<UIPanelFunc> disablePanel;
    engine::Handle<UIPanelFunc> tutorialPanel;
    engine::Handle<engine::Object> curUIRoot;
    int loadLevel = 0;

    // Creates a screen of the type under the current scene's first 2D root; null when its template is missing.
    engine::Handle<UIPanelFunc> CreatePanel(UIPanelType type);

private:
    void LayoutDepths();
    void ForgetGone();
    void PushPanel(UIPanelType type);
    void CloseTutorial();
    void EnsureDisablePanel();
    const TutorialOverlay* Overlay() const;
    engine::Handle<engine::Object> FindUIRoot() const;
};

// The base of every screen, dialog and overlay.
//
// A screen carries its type, takes the depth that the screen registry gives it, is widened to the screen's aspect
// when it starts, and runs the hooks below, which screens override. The back key goes to the screen that owns it:
// the main table and the operation screen when no screen is stacked, any other screen when it is the top one, and
// no screen at all before the first level has ever been started.
#pragma once

#include <functional>

#include "core/ui_panel_type.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"

class ButtonBase;
namespace engine {
class Panel;
}

class UIPanelFunc : public engine::Component {
public:
    static constexpr float DesignAspect = 0.6f;  // screens are laid out for 480 x 800
    static constexpr float OpeningScale = 0.8f;  // dialogs grow from here to their full size

    void Bind(engine::Fields& fields) override;
    void Awake() override { PanelAwake(); }
    void Start() override;
    void Update() override;

    // The depth of the screen's 2D panel; -1 when it has never been set or there is no panel.
    int Depth() const;
    void SetDepth(int depth);

    virtual void OnPanelDepthSet() {}
    virtual void PanelAwake() {}
    virtual void PanelStart() {}
    virtual void InitAllButton() {}
    // Closes this screen.
    virtual void OnEscapeKeyBtnClick();
    virtual void PanelUpdate() {}
    // The opening scale-in, from 0.8 to 1; without an object, the screen's first child.
    virtual void StartTweenScale(float duration, engine::Object* obj = nullptr);

    // The button behaviour of an object, added when it has none.
    static engine::Handle<ButtonBase> InitSingleButton(engine::Object& obj);
    // Widens an object to the screen's aspect: scale ((width / height) / 0.6, 1, 1).
    static void Widen(engine::Object& obj);

    UIPanelType curPanelType = UIPanelType::Null;

protected:
    bool IsTouch() const { return true; }
    bool GetEscapeKey() const;
    bool OwnsBackKey() const;

private:
    engine::Handle<engine::Panel> curPanelScript;  // looked up the first time the depth is set
    bool depthSet_ = false;
};

// Wires a screen's button, with the click sound and the pressed feedback; `newPage` when it opens another screen. A
// missing button is left alone.
void WireDialogButton(const engine::Handle<engine::Object>& obj, bool newPage,
                      std::function<void(ButtonBase*)> onClick);

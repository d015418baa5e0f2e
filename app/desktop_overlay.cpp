/*
 * Shows the host's toasts, pending purchase and video countdown as widgets. The first Sync builds
 * the whole tree with its three parts hidden; after that, Sync only switches the parts on or off
 * and sets their texts from the activity's getters. Build puts the tree together from Card, Text
 * and Button. A button changes nothing here: it calls the activity, and the next Sync shows the
 * result.
 */
#include "app/desktop_overlay.h"

#include <cmath>

#include <fmt/format.h>

#include "app/desktop_activity.h"
#include "platform/render/camera.h"
#include "platform/render/texture.h"
#include "platform/scene/object.h"
#include "platform/scene/world.h"
#include "platform/ui/event_listener.h"
#include "platform/ui/label.h"
#include "platform/ui/panel.h"
#include "platform/ui/ui_root.h"
#include "platform/ui/ui_texture.h"
#include "platform/ui/widget_collider.h"

namespace {

constexpr int kWidgetLayer = 5;
constexpr float kCameraDepth = 100;  // after the game's own widget cameras
const engine::Color kShade{0, 0, 0, 0.6f};
const engine::Color kPaper{0.96f, 0.96f, 0.93f, 1};
const engine::Color kInk{0.1f, 0.12f, 0.16f, 1};
const engine::Color kToast{0.12f, 0.12f, 0.12f, 0.88f};
const engine::Color kButton{0.2f, 0.55f, 0.6f, 1};

// Without a parent the object gets an empty parent handle and stands at the top of the tree. The
// layer is set on each object, because the overlay's camera picks what it draws by layer.
engine::Handle<engine::Object> Make(engine::World& world, const std::string& name, engine::Object* parent) {
    auto object = world.CreateObject(name, parent ? parent->handle() : engine::Handle<engine::Object>());
    object->SetLayer(kWidgetLayer);
    return object;
}

// A plain white texture tinted with the colour gives a flat rectangle. The depth orders widgets
// inside one panel: shade 0, paper 1, button 5, text 10.
void Fill(engine::Object& object, engine::vec2 size, engine::Color color, int depth) {
    auto texture = object.AddComponent<engine::UITexture>();
    texture->SetTexture(engine::Texture::White());
    texture->SetDimensions(int(size.x), int(size.y));
    texture->SetColor(color);
    texture->SetDepth(depth);
}

}  // namespace

void DesktopOverlay::Build(engine::World& world) {
    root_ = Make(world, "Desktop Host", nullptr);
    root_->AddComponent<engine::UIRoot>();
    // The rest of the overlay hangs below the root, so keeping the root through a scene change
    // keeps the handles stored here usable.
    world.DontDestroyOnLoad(*root_);
    auto camera = Make(world, "Camera", root_.get())->AddComponent<engine::Camera>();
    camera->depth = kCameraDepth;
    // Clearing would wipe the game's picture, which is already drawn when this camera's turn
    // comes.
    camera->clearFlags = engine::ClearFlags::Nothing;
    // The mask has one bit for each layer, so layer 5 becomes 1 << 5 = 32.
    camera->cullingMask = 1 << kWidgetLayer;

    // Toasts show over everything, the video card over the purchase sheet.
    toast_ = Card(world, "Toast", {420, 56}, {0, -300}, kToast, Depth + 2);
    toastText_ = Text(*toast_, {0, 0}, 400, 22);
    toastText_->SetColor({1, 1, 1, 1});

    // The shade under the sheet takes the touches that would reach the game. The paper is its sibling, so that it
    // does not take the shade's alpha.
    sheet_ = Make(world, "Purchase", root_.get());
    sheet_->AddComponent<engine::Panel>()->SetDepth(Depth);
    // Hidden until a purchase is pending; Card does the same for the toast and the video.
    sheet_->SetActive(false);
    auto shade = Make(world, "Shade", sheet_.get());
    Fill(*shade, {2400, 2400}, kShade, 0);
    shade->AddComponent<engine::WidgetCollider>();
    auto paper = Make(world, "Paper", sheet_.get());
    Fill(*paper, {360, 260}, kPaper, 1);
    Text(*paper, {0, 90}, 320, 28)->SetText("Purchase");
    // This label is kept because Sync fills in the product's name; the other texts of the sheet
    // are fixed.
    productText_ = Text(*paper, {0, 40}, 320, 24);
    Text(*paper, {0, -10}, 320, 18)->SetText("A test purchase: no money is charged.");
    Button(*paper, "Confirm", {-80, -85}, &DesktopActivity::ConfirmPurchase);
    Button(*paper, "Cancel", {80, -85}, &DesktopActivity::CancelPurchase);

    video_ = Card(world, "Video", {2400, 2400}, {0, 0}, {0.05f, 0.05f, 0.08f, 1}, Depth + 1);
    video_->AddComponent<engine::WidgetCollider>();
    videoText_ = Text(*video_, {0, 0}, 400, 30);
    // Text makes a label one line high, here 30 + 8 = 38, but the video text has two lines.
    videoText_->SetHeight(90);
    videoText_->SetColor({1, 1, 1, 1});
}

// A panel of its own above the game, with a coloured rectangle.
engine::Handle<engine::Object> DesktopOverlay::Card(engine::World& world, const std::string& name, engine::vec2 size,
                                                    engine::vec2 at, engine::Color color, int panelDepth) {
    // Hangs under root_, so Build must have made the root before it calls this.
    auto card = Make(world, name, root_.get());
    card->transform().SetLocalPosition({at, 0});
    card->AddComponent<engine::Panel>()->SetDepth(panelDepth);
    Fill(*card, size, color, 0);
    card->SetActive(false);
    return card;
}

engine::Handle<engine::Label> DesktopOverlay::Text(engine::Object& parent, engine::vec2 at, int width, int fontSize) {
    auto object = Make(parent.world(), "Text", &parent);
    object->transform().SetLocalPosition({at, 0});
    auto label = object->AddComponent<engine::Label>();
    // The height follows the font with 8 to spare: size 22 gives 30.
    label->SetDimensions(width, fontSize + 8);
    label->SetFontSize(fontSize);
    label->SetColor(kInk);
    label->SetDepth(10);
    return label;
}

engine::Handle<engine::Object> DesktopOverlay::Button(engine::Object& parent, const std::string& text, engine::vec2 at,
                                                      void (DesktopActivity::*onClick)()) {
    auto button = Make(parent.world(), text, &parent);
    button->transform().SetLocalPosition({at, 0});
    Fill(*button, {130, 48}, kButton, 5);
    button->AddComponent<engine::WidgetCollider>();
    // The subscription is tied to the button's life. The handler captures this overlay and reaches
    // the activity through it, so both must exist for as long as the button can be clicked.
    engine::EventListener::Get(*button).onClick.Subscribe(engine::AnyHandle(button->life()),
                                                          [this, onClick] { (activity_.*onClick)(); });
    auto label = Text(*button, {0, 0}, 120, 22);
    label->SetText(text);
    // Replaces the dark ink that Text sets, which suits the pale paper but not the button.
    label->SetColor({1, 1, 1, 1});
    return button;
}

void DesktopOverlay::Sync(engine::World& world) {
    // An empty root means that nothing is built yet. Every handle used below is set by Build, so
    // this has to come first.
    if (!root_) Build(world);
    const auto& toasts = activity_.toasts();
    toast_->SetActive(!toasts.empty());
    if (!toasts.empty()) toastText_->SetText(toasts.front().text);
    sheet_->SetActive(activity_.purchase().has_value());
    // The text is set only while there is a product; a hidden sheet keeps its last one.
    if (activity_.purchase()) productText_->SetText(*activity_.purchase());
    auto video = activity_.videoLeft();
    video_->SetActive(video.has_value());
    // Rounding up makes 4.2 seconds show as 5 and 0.3 as 1. The card never shows 0, since the
    // activity drops the countdown once it reaches zero.
    if (video) videoText_->SetText(fmt::format("A rewarded video\n{}", int(std::ceil(*video))));
}

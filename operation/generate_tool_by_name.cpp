/*
 * Decides whether a tool-bar model may be used and shows the answer in its materials and in the
 * screen's button. The registry raises one event when the camera is inside the patient and another
 * when it is outside; each handler picks a state from toolName and hands it to SetToolState, which
 * overwrites what an earlier rule left. Both handlers do nothing while the model has no place in
 * the registry's toolList. UpdateEquipState is a separate path: it settles which variant of a
 * consumable is equipped and switches the child objects that show it.
 */
#include "operation/generate_tool_by_name.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "camera/operation_cam_mov.h"
#include "core/data_manager.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/fields.h"
#include "platform/scene/object.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"

ENGINE_COMPONENT(GenerateToolByName);

namespace {

using Shop = DataManager::ShopToolType;

constexpr const char* kAlpha = "_Alpha";
// The outside rule fades these, while the inside rule allows them, since none of them stands in
// kOutsideOnly.
constexpr std::array<std::string_view, 6> kOrganModels{"Liver",   "KidneyLeft", "KidneyRight",
                                                       "Stomach", "Brain",      "ZZHeart"};
constexpr std::array<std::string_view, 3> kOutsideOnly{"Saw", "zhuanlun1", "Retractor"};
// Both camera rules pass over kDefibrillator, so its state changes only when SetToolState is
// called directly.
constexpr std::string_view kDefibrillator = "ChuChan", kPowerSaw = "zhuanlun1";

// The five consumables: their shop and basic variants and the children that show each.
struct Skin {
    std::string_view toolName;
    Shop shop, basic;
    const char* shopSkin;
    const char* basicSkin;
    bool underFirstChild;
};
constexpr std::array<Skin, 5> kSkins{{
    {"Knife", Shop::Knife, Shop::LowKnife, "shoushudao_jin", "shoushudao_bai", false},
    {"Syrine", Shop::NeedleA, Shop::LowSyrine, "blue", "gray", true},
    {"TweezersCutton", Shop::Tweezers, Shop::LowTweezers, "niezi_lan", "niezi_zhi", false},
    {"Spray", Shop::Spray, Shop::LowSpray, "Blue", "Gray", false},
    {"Bandage", Shop::Bandage, Shop::LowBandage, "blue", "white", false},
}};

template <size_t N>
bool OneOf(const std::array<std::string_view, N>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

void GenerateToolByName::Bind(engine::Fields& fields) {
    fields("toolName", toolName);
    fields("toolType", toolType);
    fields("renderGos", renderGos);
    fields("index", index);
    fields("isEnabled", isEnabled);
    fields("oldEnableState", oldEnableState);
}

void GenerateToolByName::Start() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        registry->SetStateIfIn.Subscribe(this, [this] { SetCurToolStateIfIn(); });
        registry->SetStateIfOut.Subscribe(this, [this] { SetCurToolStateIfOut(); });
    }
    StartRoutine(OwnOutsidePass());
}

void GenerateToolByName::OnDisable() {
    if (SelectTool* registry = SelectTool::Instance.ifAlive()) {
        registry->SetStateIfIn.Unsubscribe(this);
        registry->SetStateIfOut.Unsubscribe(this);
    }
}

engine::Routine GenerateToolByName::OwnOutsidePass() {
    // The registry's outside broadcast comes one end-of-frame after its start and its stock pass
    // two, so when both components start in the same frame this pass runs after them and decides.
    for (int i = 0; i < OwnOutsidePassFrames; i++) co_await engine::EndOfFrame();
    SetCurToolStateIfOut();
}

// The place in the registry's list is looked up on first use, and again while it is 0 or below.
bool GenerateToolByName::FindIndex() {
    SelectTool* registry = SelectTool::Instance.ifAlive();
    // A place above 0 is kept for good, so the first lookup has to come after the registry has
    // sorted its list. Place 0 is valid but is searched for again on each call.
    if (index <= 0 && registry) {
        auto& list = registry->toolList;
        auto found = std::find_if(list.begin(), list.end(), [this](auto& o) { return o.get() == &gameObject(); });
        if (found != list.end()) index = int(found - list.begin());
    }
    return index >= 0;
}

void GenerateToolByName::SetToolState(bool enabled) {
    for (auto& renderer : renderGos) {
        if (!renderer) continue;
        for (auto& material : renderer->materials()) material->SetFloat(kAlpha, enabled ? 1 : FadedAlpha);
    }
    FindIndex();
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) {
        enabled ? screen->EnableSelectToolBtn(index) : screen->DisableSelectToolBtn(index);
    }
    isEnabled = enabled;
}

void GenerateToolByName::SetCurToolStateIfIn() {
    if (!FindIndex() || toolName == kDefibrillator) return;
    SetToolState(!OneOf(kOutsideOnly, toolName));
}

void GenerateToolByName::SetCurToolStateIfOut() {
    if (!FindIndex() || toolName == kDefibrillator) return;
    // With no power saw in stock the state stays as it was: a saw greyed by the inside rule
    // remains greyed outside.
    if (toolName == kPowerSaw) {
        if (DataManager::Instance->GetToolNum(Shop::ElecSaw) >= 1) SetToolState(true);
        return;
    }
    // "Knife" is not an organ and becomes usable; "Liver" is one and fades to FadedAlpha.
    SetToolState(!OneOf(kOrganModels, toolName));
}

// A shop variant without stock (and not yet taken in this operation) gives way to the basic one.
void GenerateToolByName::UpdateEquipState() {
    auto skin = std::find_if(kSkins.begin(), kSkins.end(), [this](const Skin& s) { return s.toolName == toolName; });
    if (skin == kSkins.end()) return;
    DataManager& data = *DataManager::Instance;
    // A variant already taken in this operation still counts as available at stock 0, so using up
    // the last piece does not change its look midway.
    bool noStock = data.GetToolNum(skin->shop) <= 0 && !data.IsToolUsed(skin->shop);
    bool shop = data.IsToolEquipped(skin->shop) && !noStock;
    // This comes before the low-performance return below, so the equipped variant is corrected
    // even when no skin is switched.
    if (!shop) data.SetToolEquipped(skin->basic);
    // The low-performance syringe has one look for both variants.
    if (skin->shop == Shop::NeedleA && data.IsLowPerformance()) return;
    ShowSkin(skin->shopSkin, skin->basicSkin, shop, skin->underFirstChild);
}

void GenerateToolByName::ShowSkin(const char* shopSkin, const char* basicSkin, bool shop, bool underFirstChild) {
    engine::Transform* parent = &transform();
    if (underFirstChild) {
        if (transform().childCount() == 0) return;
        parent = &transform().GetChild(0)->transform();
    }
    // The two skins get opposite states, and a child that the model lacks is passed over.
    if (auto s = parent->Find(shopSkin)) s->SetActiveRecursively(shop);
    if (auto b = parent->Find(basicSkin)) b->SetActiveRecursively(!shop);
}

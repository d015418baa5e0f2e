// The operation screen's parts and the scene's things as the surgeon knows them: the operation screen's own
// handles where it keeps them, otherwise the names of the objects. Kept here so that a renamed part is changed in one
// place.
#pragma once

#include <string_view>

class UIPanelFunc;

namespace engine {
class Grid;
class Object;
}  // namespace engine

namespace playtest::parts {

// Widgets of the operation screen; null while the screen or the part is missing.
engine::Object* OperatingArea();  // takes the touches that work on the patient
engine::Object* DrawerHandle();
engine::Object* CancelButton();
engine::Object* CameraButton();
engine::Object* CaseButton();
engine::Object* Signature();
engine::Object* SheetClose();
engine::Object* ExpertButton();
engine::Object* BannerClose();  // the cross on the banner that offers an aid
engine::Object* GaugeFill();    // the CT bed's speed bar, filled from the left as far as the bed is pushed
engine::Object* GaugeZone();    // the zone on it that starts the scan
engine::Grid* ToolGrid();
// The topmost stacked screen when it is one that a player would close to go on operating (the pause, the shop, a
// counter's dialog), or null. The advice's warnings, the revive offer and the result are the game's to settle.
UIPanelFunc* StrayDialog();

// Things in the scene.
inline constexpr std::string_view CutLine = "KnifeTarArea";
inline constexpr std::string_view SwabLine = "BandageTarArea";
inline constexpr std::string_view InnerCutLine = "StomachTarArea";         // drawn on the first foreign-body level
inline constexpr std::string_view StomachMark = "StomachForeignBodyMark";  // where a swallowed thing lies
inline constexpr std::string_view IntestineMark = "IntestineForeignBodyMark";
inline constexpr std::string_view CutPoint = "CutPoint";
inline constexpr std::string_view ForeignBody = "ring(Clone)";

// Physics layers that the surgeon tells things apart by.
inline constexpr int BoneLayer = 20, LooseBoneLayer = 28, CutPointLayer = 22;

}  // namespace playtest::parts

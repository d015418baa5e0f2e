// The operation screen's parts as the surgeon knows them: the names of the objects it looks for and taps. They are
// the screen's and the scene's own names; kept here so that a renamed part is changed in one place.
#pragma once

#include <string_view>

namespace playtest::parts {

// Widgets of the operation screen.
inline constexpr std::string_view DrawerHandle = "Arrow";
inline constexpr std::string_view CancelButton = "toolCancelBtn";
inline constexpr std::string_view CameraButton = "camMovBtn";
inline constexpr std::string_view CaseButton = "caseBtn";
inline constexpr std::string_view Signature = "signName";
inline constexpr std::string_view SheetClose = "profileCrossBtn";
inline constexpr std::string_view ExpertButton = "ExpertBtn";

// Things in the scene.
inline constexpr std::string_view CutLine = "KnifeTarArea";
inline constexpr std::string_view SwabLine = "BandageTarArea";
inline constexpr std::string_view InnerCutLine = "StomachTarArea";
inline constexpr std::string_view CutPoint = "CutPoint";
inline constexpr std::string_view ForeignBody = "ring(Clone)";

// Physics layers that the surgeon tells things apart by.
inline constexpr int BoneLayer = 20, LooseBoneLayer = 28, CutPointLayer = 22;

}  // namespace playtest::parts

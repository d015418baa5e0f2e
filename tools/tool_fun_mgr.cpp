/*
 * Drives the instrument that sits on the same object. The first frame finds it, begins it, shows
 * its name on the screen and, for kinds that follow the zoom, subscribes to the camera's scale;
 * later frames pass the touch on to it, and disabling ends the subscription. The kind set on the
 * driver decides the icon, the description and whether the zoom applies.
 */
#include "tools/tool_fun_mgr.h"

#include <algorithm>
#include <array>
#include <optional>

#include "camera/operation_cam_mov.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/fields.h"
#include "platform/scene/registry.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"
#include "tools/tool_interface.h"

ENGINE_COMPONENT(ToolFunMgr);

namespace {

using Desc = UIPlaying::OperateDescriptin;

struct KindLook {
    ToolType type;
    const char* icon;
    Desc description;
};

// Looked up by kind, so the order of rows is free. The array's size must match their number: one
// row too many does not compile, and one too few leaves a last row with a null icon, which must
// not become a string.
constexpr std::array<KindLook, 19> kLooks{{
    {ToolType::ElecSaw, "zhuanlun", Desc::POWERSAW},
    {ToolType::Knife, "shoushudao", Desc::SCALPEL},
    {ToolType::Needle, "zhen", Desc::NEEDLE},
    {ToolType::Retractor, "lagou", Desc::RETRACTOR},
    {ToolType::Lazer, "jiguang", Desc::LASER},
    {ToolType::Hammer, "chuizi", Desc::HAMMER},
    {ToolType::Bandage, "bengdai", Desc::GAUZE},
    {ToolType::Saw, "ju_01", Desc::SAW},
    {ToolType::Drill, "dianzuan", Desc::POWERDRILL},
    {ToolType::Syringe, "jinyangzhen", Desc::NARCOSIS},
    {ToolType::TweezersCutton, "niezi", Desc::FORCEPS},
    {ToolType::Tweezers, "niezi_tuopan", Desc::FORCEPS},
    {ToolType::Spray, "jinchuangyao", Desc::STYPTIC},
    {ToolType::ChuChan, "chuchanqiLogo", Desc::AED},
    {ToolType::Adrenaline, "jinyangzhen", Desc::ADRENALIN},
    {ToolType::BloodBag, "xueBao_02", Desc::BLOODBAG},
    {ToolType::SuperStypic, "zhiXueYao_02", Desc::SUPERSTYPIC},
    {ToolType::Expert, "", Desc::EXPERT},
    {ToolType::FingerAdvice, "finger", Desc::Finger},
}};

constexpr const char* kNoIcon = "Nothing";
constexpr engine::vec3 kFarScale{2}, kNearScale{1};

}  // namespace

void ToolFunMgr::Bind(engine::Fields& fields) {
    fields("curType", curType);
    fields("toolInter", toolInter);
}

std::string ToolFunMgr::GetToolNameByType(ToolType type) {
    auto look = std::find_if(kLooks.begin(), kLooks.end(), [type](const KindLook& l) { return l.type == type; });
    // A kind without a row, such as the plain finger, shows no icon and leaves the description
    // text as it was.
    if (look == kLooks.end()) return kNoIcon;
    if (UIPlaying* screen = UIPlaying::Instance.ifAlive()) screen->SetDescription(look->description);
    return look->icon;
}

std::string ToolFunMgr::GetToolNameByType() const {
    // Returning before the lookup also leaves the description alone, though both kinds have one in
    // the table.
    if (curType == ToolType::Expert || curType == ToolType::FingerAdvice) return kNoIcon;
    return GetToolNameByType(curType);
}

// The instruments that place or scale their models themselves keep their size when the camera zooms.
bool ToolFunMgr::FollowsZoom(ToolType type) {
    // A kind that is not listed follows the zoom, so a new instrument that sets its own scale has
    // to be added here.
    static constexpr std::array kFixed{ToolType::Knife,       ToolType::Retractor,  ToolType::Heart,
                                       ToolType::Saw,         ToolType::Syringe,    ToolType::Spray,
                                       ToolType::ChuChan,     ToolType::Adrenaline, ToolType::BloodBag,
                                       ToolType::SuperStypic, ToolType::Expert};
    return std::find(kFixed.begin(), kFixed.end(), type) == kFixed.end();
}

void ToolFunMgr::Start() {
    // The object must carry an instrument: the handle is used here and in every update without a
    // check.
    toolInter = gameObject().GetComponent<ToolInterface>();
    // Recorded before the begin, since an aid may put itself away in there.
    UsedToolType = curType;
    toolInter->ToolBegin();
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    // An aid that acts at once puts itself away in its begin; the hand then shows nothing.
    if (!screen || gameObject().destroying()) return;
    screen->SetSelectedToolName(GetToolNameByType());
    OperationCamMov* camera = OperationCamMov::Current();
    if (!FollowsZoom(curType) || !camera) return;
    // The callback captures this driver, so the subscription must not outlive it; the flag below
    // tells the disable step that there is one to end.
    camera->OnScaleChange.Subscribe(this, [this](float ceof) { OnCamMovChangeScale(ceof); });
    zoomSubscribed_ = true;
}

bool ToolFunMgr::SingleTouchLifted() {
    const engine::Input& input = engine::World::current().input();
    return input.touchCount() == 1 && engine::Ends(input.GetTouch(0).phase);
}

void ToolFunMgr::Update() {
    UIPlaying* screen = UIPlaying::Instance.ifAlive();
    bool held = screen && screen->CanToolUsed;
    // The frame of the lift is passed on even if the button is no longer held, so the instrument
    // gets to see the touch end. The self function comes after it in the same frame.
    if (SingleTouchLifted() || held) toolInter->ToolFunction();
    toolInter->ToolSelfFunction();
}

void ToolFunMgr::OnDisable() {
    OperationCamMov* camera = OperationCamMov::Current();
    if (zoomSubscribed_ && camera) camera->OnScaleChange.Unsubscribe(this);
    zoomSubscribed_ = false;
}

void ToolFunMgr::OnCamMovChangeScale(float ceof) {
    float c = std::clamp(ceof, 0.0f, 1.0f);
    // The square keeps the size near 2 while the camera is far and shrinks it faster as it nears:
    // 0 gives 2, 0.5 gives 1.75 and 1 gives 1.
    transform().SetLocalScale(kFarScale + (kNearScale - kFarScale) * (c * c));
}

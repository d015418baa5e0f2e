// The aid banner and the aids' thresholds: when the patient's state turns dangerous a banner slides in that names
// the aid to use (or to buy, without stock), and the first time health or bleeding crosses an aid's threshold
// that aid's one-time tutorial is due.
#include "camera/operation_cam_mov.h"
#include "core/button_base.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/scene/object.h"
#include "platform/scene/transform.h"
#include "platform/ui/label.h"
#include "platform/ui/sprite.h"
#include "platform/ui/tween.h"

namespace {

using Shop = DataManager::ShopToolType;
using Award = Platform::AwardType;

constexpr const char* kBannerPath = "Aids/BannerSlot/Banner";
constexpr const char* kBuyText = "It's time to open SHOP to purchase an";
constexpr const char* kUseText = "Doctor, attention please! It's time to use";

DataManager& Data() { return *DataManager::Instance; }
int Level() { return Data().curLevelIndex; }
bool Training() { return Level() < 0; }

const char* BannerPicture(Shop type) {
    switch (type) {
        case Shop::BloodBag: return "xueBao_01";
        case Shop::SuperStyptic: return "zhiXueYao_01";
        case Shop::NeedleB: return "shenShangXian_01";
        default: return nullptr;
    }
}

}  // namespace

void UIPlaying::FindBanner() {
    engine::Handle<engine::Object> banner = transform().Find(kBannerPath);
    if (!banner) return;
    bannerTween = banner->GetComponent<engine::TweenPosition>();
    engine::Handle<engine::Object> face = banner->transform().GetChild(0);
    if (!face) return;
    if (auto sprite = face->transform().Find("Sprite")) bannerSprite = sprite->GetComponent<engine::Sprite>();
    if (auto label = face->transform().Find("Label")) bannerLabel = label->GetComponent<engine::Label>();
    bannerCrossBtn = face->transform().Find("CrossBtn");
    auto wire = [this](engine::Object& obj, void (UIPlaying::*handler)(ButtonBase*)) {
        engine::Handle<ButtonBase> button = InitSingleButton(obj);
        button->OnClick = [this, handler](ButtonBase& b) { (this->*handler)(&b); };
        button->Init(false, true, true);
    };
    wire(*face, &UIPlaying::OnBannerBtnClick);
    if (bannerCrossBtn) wire(*bannerCrossBtn, &UIPlaying::OnBannerCrossBtnClick);
}

// A banner names one aid; the same one does not come back until another has been shown.
void UIPlaying::ShowBanner(DataManager::ShopToolType type) {
    const DataManager& data = Data();
    if (Training() || type == curBannerType) return;
    if (data.isShowAEDTutorial || data.isShowSuperStypicTutorial || data.isShowAdrenalineTutorial) return HideBanner();
    curBannerType = type;
    if (bannerSprite) {
        if (const char* picture = BannerPicture(type)) bannerSprite->SetSpriteName(picture);
    }
    if (bannerLabel) bannerLabel->SetText(data.GetToolNum(type) <= 0 ? kBuyText : kUseText);
    if (!bannerTween) return;
    bannerTween->from = BannerOut;
    bannerTween->to = BannerIn;
    bannerTween->duration = BannerSeconds;
    bannerTween->ResetToBeginning();
    bannerTween->PlayForward();
}

void UIPlaying::HideBanner() {
    if (!bannerTween) return;
    bannerTween->from = bannerTween->transform().localPosition();
    bannerTween->to = BannerOut;
    bannerTween->duration = BannerSeconds;
    bannerTween->ResetToBeginning();
    bannerTween->PlayForward();
}

// The banner acts as its aid's button, or opens the shop for it when there is none left.
void UIPlaying::OnBannerBtnClick(ButtonBase* btnBase) {
    HideBanner();
    struct Target {
        Shop type;
        void (UIPlaying::*take)(ButtonBase*);
        Award award;
    };
    static constexpr Target targets[] = {{Shop::SuperStyptic, &UIPlaying::OnSuperStypicBtnClick, Award::SuperStypic},
                                         {Shop::NeedleB, &UIPlaying::OnAdrenalineBtnClick, Award::Adrenaline},
                                         {Shop::BloodBag, &UIPlaying::OnBloodBagBtnClick, Award::BloodBag}};
    for (const Target& t : targets) {
        if (t.type != curBannerType) continue;
        if (Data().GetToolNum(t.type) > 0) return (this->*t.take)(btnBase);
        return OnShopBtnClick(btnBase, t.award);
    }
}

void UIPlaying::OnBannerCrossBtnClick(ButtonBase*) { HideBanner(); }

// While the drain runs: below 500 the adrenaline (once its tutorial has been seen), below 1000 the blood bag, and
// otherwise a heavy bleeding offers the super styptic. One banner at a time, so that two do not take turns.
void UIPlaying::ShowLowHealthBanner(float health) {
    const DataManager& data = Data();
    if (health < AdrenalineBannerHealth) {
        if (data.HasShowAdrenalineTutorial()) ShowBanner(Shop::NeedleB);
    } else if (health < BloodBagBannerHealth) {
        ShowBanner(Shop::BloodBag);
    } else if (!Training() && loseHeathVal > SuperStypicRate && data.HasShowSuperStypicTutorial()) {
        ShowBanner(Shop::SuperStyptic);
    }
}

// A new bleeding rate above 30: its tutorial the first time, its banner afterwards.
void UIPlaying::OfferSuperStypic() {
    if (!Data().HasShowSuperStypicTutorial()) return OnAidTutorialDue.Raise(AidTutorial::SuperStypic);
    ShowBanner(Shop::SuperStyptic);
}

void UIPlaying::AidHealthCheck() { SetPlayingTutorialState(); }

// The first aid tutorial whose threshold health has crossed is due: the defibrillator below 3000, the blood bag
// below 2000, the adrenaline below 1000.
void UIPlaying::SetPlayingTutorialState() {
    const DataManager& data = Data();
    OperationCamMov* camera = OperationCamMov::Current();
    if (isObserving || Training() || (camera && camera->isMoving())) return;
    float health = curHealth;
    if (!data.HasShowChuChanTutorial() && health < ChuChanTutorialHealth && !data.isShowAEDTutorial) {
        return OnAidTutorialDue.Raise(AidTutorial::ChuChan);
    }
    bool alive = health > 2;
    if (!data.HasShowBloodBagTutorial() && alive && health < BloodBagTutorialHealth && !data.isShowAdrenalineTutorial) {
        return OnAidTutorialDue.Raise(AidTutorial::BloodBag);
    }
    if (!data.HasShowAdrenalineTutorial() && alive && health < BloodBagBannerHealth && !data.isShowAdrenalineTutorial) {
        OnAidTutorialDue.Raise(AidTutorial::Adrenaline);
    }
}

// The operation screen and the controller of one operation.
//
// One sits in every operation scene (the screen registry neither creates nor stacks it). It holds the patient's
// health and bleeding rate and drains health by the rate every frame, keeps the operation clock (counting down in a
// battlefield rescue), offers the revive or opens the fail screen when the patient dies, runs the observation after
// the case sheet is signed and opens the result screen. An operation is settled once: the first result screen
// stands, and while the revive offer is open the observation's result waits for it.
//
// Every change of health or bleeding goes through `SetCurHalth` and `SetLoseHealthVal`, which soften losses and
// rises on levels 0 to 4; only the per-frame drain bypasses them. The sources lie a file to a concern: vitals,
// clock, result, feedback widgets, tool bar, advice, aids, case sheet and the timing gauge.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/data_manager.h"
#include "core/platform.h"
#include "core/playing_screen.h"
#include "core/ui_panel_func.h"
#include "menus/menu_seams.h"
#include "operation/ui_playing/gauge.h"
#include "platform/scene/event.h"
#include "platform/scene/math.h"
#include "tools/tool_type.h"

class ButtonBase;
class UIPlayingArrow;
namespace engine {
class Camera;
class Grid;
class Label;
class Mesh;
class MeshFilter;
class ScrollView;
class Sprite;
class Texture;
class WidgetCollider;
class TweenPosition;
class TweenScale;
class UITexture;
class WidgetCollider;
}  // namespace engine

class UIPlaying : public UIPanelFunc, public PlayingScreen, public FinishedOperation {
public:
    enum class OperateDescriptin {
        FORCEPS = 1,
        SCALPEL,
        RETRACTOR,
        LASER,
        NARCOSIS,
        STYPTIC,
        NEEDLE,
        GAUZE,
        HAMMER,
        AED,
        ADRENALIN,
        POWERSAW,
        POWERDRILL,
        SAW,
        BLOODBAG,
        SUPERSTYPIC,
        EXPERT,
        Finger,
        Null
    };
    enum class AidType { AED, BloodBag, Adrenaline, SuperStypic, Expert, Null };
    using OnCamBtnClick = engine::Event<engine::vec3, engine::vec3, engine::vec3>;
    using OnCamOutBtnClick = engine::Event<>;

    static constexpr float StartHealth = 4000;
    static constexpr int TrainingLevelA = -4, TrainingLevelB = -3;
    static constexpr int SoftenedLevels = 5;        // levels 0 to 4 soften losses and rises
    static constexpr float ObservationTick = 0.1f;  // seconds between the observation's loss ticks
    static constexpr float ObservationLength = 3;   // the ticks go on while their sum stays below this
    static constexpr float BarAnimationSeconds = 1;
    static constexpr float RateLabelSpeed = 1.2f;                      // of the rate label's blend, a second
    static constexpr float CounterStep = 0.04f;                        // of the cash and energy count-ups, a frame
    static constexpr int64_t WarnMillis = 40000, AlarmMillis = 20000;  // battlefield colours, time left
    static constexpr int64_t LabelLimitMillis = 100 * 60 * 1000;
    static constexpr int SuperStypicRate = 30;  // a rate above this on a regular level offers the styptic
    static constexpr float AdrenalineBannerHealth = 500, BloodBagBannerHealth = 1000;

    static inline engine::Handle<UIPlaying> Instance;

    void Bind(engine::Fields& fields) override;
    void PanelAwake() override;
    void PanelStart() override;
    void InitAllButton() override;
    void OnEscapeKeyBtnClick() override;
    void PanelUpdate() override;
    void OnDisable() override;

    // --- PlayingScreen.
    void StartTimer() override;
    void OnKeyStepFinish() override;
    void OnCanDropNewOrgan() override;
    void RefreshAidButtons() override;

    // --- FinishedOperation: what the result screen asks of the operation that it ends.
    void HideExpertPanel() override;
    void HideAdvice() override;
    bool InBattlefield() const override { return IsBattlefield(); }

    // --- Health and bleeding.
    float CurHalth() const { return curHealth; }
    void SetCurHalth(float value);
    int LoseHealthVal() const override { return loseHeathVal; }
    void SetLoseHealthVal(int value);

    // --- Clock and drain switches.
    void PauseTimer() override;
    void SingleStartTimer() { b_SinglerTimer = true; }
    void SinglePauseTimer() { b_SinglerTimer = false; }
    void SingleStartBleeding() { b_SingleBleeding = true; }
    void SinglePauseBleeding() { b_SingleBleeding = false; }
    // The clock's label text for a time in milliseconds: colour code, then minutes:seconds:milliseconds.
    static std::string ClockText(int64_t millis, const char* colour);

    // --- Feedback widgets.
    void SetCompletePercentLabel(engine::vec3 screenPos, float percent, bool isScreenPos);
    void SetCompletePercentLabel(float percent);
    void PlayHookAnimation(engine::vec3 screenPos);
    void ShowBleedingAnimaiton();
    void ShowHpSliderAnimation();

    // --- Screen operations.
    void OnPauseBtnClick(ButtonBase* btnBase);
    void OnGeneratePanel();
    void OnDisablePanel();
    void StartCheckOperationResult();
    // Opens the win or fail screen unless the operation is settled; every result screen opens through here.
    void OpenResult(UIPanelType type);
    // A result screen has opened: the operation is over.
    bool IsSettled() const;

    // --- Tool bar, drawer and HUD.
    static constexpr const char* OriToolBtnSpriteName = "beijing";
    static constexpr const char* SelectedToolBtnSpriteName = "daoJuLan_01";
    static constexpr float CellShift = 8;  // the selected cell stands out to the right by this
    static constexpr int CellLabelSize = 18;
    static constexpr int HudIconWidth = 100;
    bool CanToolUsed = false;  // the tool-use button is held
    const std::string& SelectedToolName() const { return selectedToolName_; }
    void SetSelectedToolName(std::string name);
    OperateDescriptin Description() const { return description_; }
    void SetDescription(OperateDescriptin description);
    void OnSelectToolBtnClick(ButtonBase& btnBase);
    void OnToolCancelBtnClick() override;
    void OnToolUseBtnClick();
    void OnEnergyBtnClick();
    void OnCashBtnClick();
    void EnableSelectToolBtn(int index);
    void DisableSelectToolBtn(int index);
    void AdaptToolNumber();
    void SetEnergyTime();
    void OnEnergyChange(float startVal);
    void OnCashChange(float startVal);
    void SetPosWithScreenPos(engine::Camera& uiCam, engine::Camera& toolCam, engine::Object& toolObj,
                             engine::Object& uiObj);
    static std::string GetToolName(const std::string& toolName);
    // The arrival intro is over: the drawer's handle, the case button and the aid buttons show.
    void ShowAfterIntro();
    engine::Handle<engine::Grid> toolGrid;
    engine::Handle<engine::ScrollView> scrollView;
    std::vector<engine::Handle<engine::Sprite>> btnSpriteList;
    std::vector<engine::Handle<engine::Label>> btnLabelList;
    std::vector<engine::Handle<ButtonBase>> btnFuncList;
    int lastBtnIndex = -1;
    engine::Handle<engine::Sprite> toolSprirte, selectedTool;
    engine::Handle<engine::Label> descriptionLabel, energyTimeLabel;
    std::vector<std::string> operateDescription;
    engine::Handle<engine::Object> toolUsedBtn, toolCancelBtn, pauseBtn, shopBtn, energyBtn, moneyBtn;
    engine::Handle<ButtonBase> toolUsedBtnScript;
    engine::Handle<engine::WidgetCollider> toolCancelBoxCollider, arrowBoxCollider;
    engine::Handle<UIPlayingArrow> arrowScript;
    engine::Handle<engine::Sprite> backButton;  // the full-screen fade of the camera's moves

    // --- Camera button.
    bool canMovCam = true;
    bool isIn = false;  // the button asked for a move in last
    bool isUsingExpert = false;
    engine::vec3 camStartPos{0}, camTarPos{0}, camMidPos{0};
    engine::Handle<engine::Object> camMovBtn;
    engine::Handle<ButtonBase> camMovBtnBase;
    engine::Handle<engine::Sprite> camMovBtnSprite, camMovBtnPlusSprite;
    void OnCamMovBtnClick();
    void EnableCamMovBtn();
    void DisableCamMovBtn();
    void ShowCamMovPlus(bool shown);

    // --- Step advice (advice.cpp): the advised steps of a guided level, the box that names the step's tool, and
    // the window of steps that are done inside the patient (from `needIn` up to `needOut`).
    bool needAdvice = true;
    int adviceIndex = 0;
    int needIn = 0, needOut = 0;
    std::vector<ToolType> toolAdviceList;
    std::vector<OperateDescriptin> toolDescriptionList;
    engine::Handle<engine::TweenPosition> adviceTweenPos;
    engine::Handle<engine::Sprite> adviceSprite;
    engine::Handle<engine::Label> adviceLabel;
    engine::Handle<engine::Object> nurse;
    // Advice mode on or off; off shows the nurse button on levels 0 to 2, which offers a restart with advice.
    void SetNeedAdvice(bool value);
    void ShowNextAdvice(bool isStart);
    void ShowAdvice();
    void HideStepAdvice();
    // The current step belongs inside the patient while the camera is outside, or the other way round.
    bool AdviceStepOutOfPlace() const;
    void OnNurseBtnClick();
    bool LeavesAdvisedOrder(int level) const;
    // Level 0's first closing of the case sheet teaches the zoom.
    void ShowZoomAdviceOnce();
    // Level 0's advice to put the laser down is followed by the steps after the heart's removal.
    void AdviseToolCancel();
    bool isExpertOperate = false;
    engine::Handle<UIPanelFunc> sbTutorial;
    OnCamBtnClick OnMovInBtnClick;
    OnCamOutBtnClick OnMovOutBtnClick;

    // --- Target strips (target_strips.cpp): a strip laid on the surfaces under a world line, moving the holder's
    // object to its middle; `isWound` gives it a fresh cut's lips and a width that grows with its length.
    static std::shared_ptr<engine::Mesh> DrawMesh(engine::MeshFilter& meshFilter, engine::vec3 startWolrdPos,
                                                  engine::vec3 endWorldPos, float woundWidth, bool isWound, int layer);
    void DrawStomachTarArea();
    engine::Handle<engine::Object> stomachTarArea;

    // --- Vitals.
    float startHealth = StartHealth, curHealth = StartHealth, oldHealthVal = 0, displayCurHealthCtl = 0;
    bool canDisplayCurHealth = false;
    int loseHeathVal = 0, oldLoseHealthVal = 0;
    float loseHPCtlFloat = 0;
    bool canDisplayLoseHealth = false;
    engine::Handle<engine::Sprite> healthSlider;
    engine::Handle<engine::Label> healthVal, loseHealth;
    engine::Handle<engine::Object> hpSlider;

    // --- Clock.
    bool canTimerWork = true, b_SinglerTimer = false, b_SingleBleeding = false, oldTimerState = false;
    int64_t milliSecFromStart = 0;
    engine::Handle<engine::Label> timeFromStartLabel;

    // --- Death and result.
    bool handleFail = false, hasSendLevelFail = false, isObserving = false, canResponse = true;
    bool isSettled = false;  // a result screen has opened
    float loseHealthTime = 0;
    engine::Handle<engine::Label> observingLabel;
    std::string observingStr = "Observing";

    // --- Progress badge, check mark and pulses.
    engine::Handle<engine::Object> completePercentGo;
    engine::Handle<engine::Sprite> completePercetnSprite;
    engine::Handle<engine::Label> completePercentLabel;
    double completePerResetTime = 0;
    engine::Handle<engine::Sprite> hookSprite;
    engine::Handle<engine::TweenScale> hookTweenScale, bleedingTweenScale, sliderTweenScale;
    engine::Handle<engine::TweenPosition> hookTweeenPosition, bleedingTweenPos, sliderTweenPos;

    // --- Cameras and containers.
    engine::Handle<engine::Camera> uiCamera, toolCamera;
    engine::Handle<engine::Object> toolContainer;

    // --- Cash and energy counters.
    engine::Handle<engine::Label> cashNum, energyNumLabel;
    bool isCashChange = false, isEnergyChange = false;
    float cashCeof = 0, energyCeof = 0, startCash = 0, startEnergy = 0;

    // --- Case sheet and signature.
    static constexpr int SignTextureWidth = 130, SignTextureHeight = 120;  // units of the 480 x 800 screen
    static constexpr float SignZoom = 4, SignZoomSeconds = 0.6f;
    static constexpr engine::vec3 SignZoomPos{-649, 1160, 0};  // brings the signature to the middle at 4 times
    void OnCaseBtnClick(ButtonBase* btnBase);
    void OnProfileCrossBtnClick(ButtonBase* btnBase);
    void OnSignNameClick(ButtonBase* btnBase);
    void SetSignNameState(bool active);
    void PlayCaseBtnTweenScale();
    void StopCaseBtnTweenScale();
    // Writes one point of a stroke: an offset in texture pixels from the texture's centre.
    void DrawSignPoint(engine::vec2 offset, uint32_t rgba);
    engine::Handle<engine::Object> caseBtn, profile, profileCrossBtn, signName;
    engine::Handle<engine::TweenPosition> profileTweenPos;
    engine::Handle<engine::TweenScale> profileTweenScale;
    engine::Handle<engine::Sprite> ctBody;
    engine::Handle<engine::WidgetCollider> signBoxCollider;
    engine::Handle<engine::UITexture> signNameTexture;
    std::shared_ptr<engine::Texture> signRealTexture;
    bool isSignActive = false, canSign = false, signSomething = false, hasShownTwoFinger = false;
    int SignAreaWidth = SignTextureWidth, SignAreaHeight = SignTextureHeight;
    float WidthRatio = 1, HeightRatio = 1, scale = 1;
    engine::vec2 lastPos{-1, -1};
    engine::Color col{0, 0.78f, 1, 1};

    // --- Aid buttons and banner (aid_buttons.cpp, aid_banner.cpp). The buttons take the blood bag, the
    // adrenaline and the super styptic into hand, or start the expert; out of stock they open the shop with the
    // video reward of that aid. The banner names the aid that the patient's state calls for.
    enum class AidTutorial { ChuChan, BloodBag, Adrenaline, SuperStypic };
    static constexpr const char* AidStockPrefix = "x";
    static constexpr engine::vec3 BannerOut{458, -256, 0}, BannerIn{17, -256, 0};
    static constexpr float BannerSeconds = 0.3f;
    static constexpr float ChuChanTutorialHealth = 3000, BloodBagTutorialHealth = 2000;
    void UpdateAidBtnState();
    void SetAidBtnState(AidType type);
    void SetAidBtnActive(bool active);
    void DisableExpertBtn();
    void OnBloodBagBtnClick(ButtonBase* btnBase);
    void OnAdrenalineBtnClick(ButtonBase* btnBase);
    void OnSuperStypicBtnClick(ButtonBase* btnBase);
    void OnExpertBtnClick(ButtonBase* btnBase);
    void OnShopBtnClick(ButtonBase* btnBase, Platform::AwardType awardType);
    void OnShopBtnClick(ButtonBase* btnBase);
    void ShowBanner(DataManager::ShopToolType type);
    void HideBanner();
    void OnBannerBtnClick(ButtonBase* btnBase);
    void OnBannerCrossBtnClick(ButtonBase* btnBase);
    void SetPlayingTutorialState();
    // An aid's one-time tutorial is due by its threshold; the tutorial overlay starts it.
    engine::Event<AidTutorial> OnAidTutorialDue;
    engine::Handle<engine::Sprite> bloodBagBtnSprite, adrenalineBtnSprite, superStypicBtnSprite, expertBtnSprite;
    engine::Handle<engine::Object> bloodBagPlus, adrenalinePlus, superStypicPlus, expertPlus;
    engine::Handle<engine::Label> bloodBagNumLabel, adrenalineNumLabel, superStypicNumLabel, expertNumLabel;
    engine::Handle<engine::TweenPosition> bannerTween;
    engine::Handle<engine::Sprite> bannerSprite;
    engine::Handle<engine::Label> bannerLabel;
    engine::Handle<engine::Object> bannerCrossBtn;
    DataManager::ShopToolType curBannerType = DataManager::ShopToolType::Bandage;  // none shown yet
    engine::Handle<engine::Component> expertScript;

    // --- Timing gauge (gauge_games.cpp), shared by the CT bed and the defibrillator's charge. The box's local x is
    // its centre on the bar and `CTGameTarAreaHeight` its half along the bar, the tolerance of both games.
    // `oriCamPos` and `oriCamEuler` are the camera rig's world position and angles before the defibrillator took
    // the view, `oriCamPosState` its inside state then; the view returns to them a second after a shock.
    void StartCTBedGame();
    void StopCTBedGame();
    void SetBedSpeedSlider(float ceof);  // the fill, clamped to 0..1
    float GaugeFill() const;
    void CTBedGameFinish();
    void StartChuChanGame();
    void StopChuChanGame();
    engine::Handle<engine::Sprite> bedSpeedSlider, bedSpeedSprite;
    engine::Handle<engine::Object> CTGameTarArea;
    int CTGameTarAreaHeight = 0, ctGameAmplitude = 0, ctGameOffset = 0;
    bool b_StartCTBedGame = false, b_CTBedGameFail = false;
    bool b_StartChuChanGame = false, b_ChuChanGameDir = true;
    float f_ChuChanGameCeof = 0;
    double pushTime = -2;
    engine::vec3 oriCamPos{0}, oriCamEuler{0};
    bool oriCamPosState = false;

    // --- Scene objects that later work shows and hides.
    engine::Handle<engine::Object> redArea, caseResArea, expertPanel;

private:
    // ui_playing.cpp
    void BindVitals(engine::Fields& fields);
    void BindClockAndResult(engine::Fields& fields);
    void BindFeedback(engine::Fields& fields);
    void ResetOperationData();
    void FindSceneParts();
    void StartVitals();
    void SubscribePanels();
    void UnsubscribeAll();
    // vitals.cpp
    void VitalsStep();
    void DrainHealth(float dt);
    void ShowHealth(float health);
    void AnimateHealthBar(float dt);
    void AnimateRateLabel(float dt);
    void DeathCheck();
    void ReportFailOnce();
    static float SoftenLoss(float from, float to, int level);
    static int SoftenRise(int from, int to, int level);
    // clock.cpp
    void InitClock();
    void ClockStep();
    bool IsBattlefield() const;
    int64_t LevelMillis() const;
    // result.cpp
    engine::Routine ObservationTicks();
    engine::Routine ObservingDots();
    void FinishObservation();
    bool RebornOpen() const;
    void OpenDeathScreen();
    // feedback.cpp
    void BadgeExpiry();
    engine::Routine HideHook(float delay);
    engine::Routine ReturnPulse(engine::Handle<engine::TweenPosition> pos, engine::Handle<engine::TweenScale> scale,
                                engine::vec3 home, float delay);
    // toolbar.cpp
    void PlaceToolModels();
    void CountUpCash();
    void StartToolBar();
    void HideDrawer();
    engine::Routine BuildBarLater();
    void OnReposition();
    void SetToolName();
    void SetToolsPos();
    void SendFlurryInfo(int index) const;
    void BindToolBar(engine::Fields& fields);
    void InitToolBarButtons();
    void InitCamMovBtn();
    void LeaveTrainingStepForTheMove(int level);
    void ShowCellModels();
    engine::vec4 BesideBanner(engine::vec4 window, float cellY) const;
    // advice.cpp
    void PrepareTutorial();
    void OpenAdviceOverlay();
    void GetAdviceList();
    void FillAdviceBox();
    engine::Routine DeactivateAdviceBox(float delay);
    // aid_buttons.cpp, aid_banner.cpp
    void AidHealthCheck();
    void ShowLowHealthBanner(float health);
    void OfferSuperStypic();
    void HideAidsUntilIntro();
    void FindAidButtons();
    void WireAidButtons();
    void TakeAid(AidType aid);
    void StartExpert();
    void StopAmbulanceRide();
    void FindBanner();
    // case_sheet.cpp
    void BindCaseSheet(engine::Fields& fields);
    void InitCaseSheetButtons();
    void ShowCaseSheet();
    void ShowDiagnosis();
    void FindSignature();
    void OpenCaseSheetAtStart();
    void CloseCaseSheet();
    bool CaseSheetOpen() const;
    void ShowCaseButton();
    // signature.cpp
    void ShowSignPrompt(bool shown);
    void LeadTheWriting();
    void DropWriteHint();
    void ZoomSheet(engine::vec3 fromPos, engine::vec3 toPos, float fromScale, float toScale);
    void MakeSignTexture();
    void StampSign(int u, int v, uint32_t rgba);
    void SignatureStep();
    // gauge_games.cpp
    void BindGauge(engine::Fields& fields);
    void InitGauge();
    engine::Object* GaugeGroup() const;
    void ShowGauge(bool shown);
    void CTBedStep();
    void DefibrillatorStep();
    void Shock();
    void ShockEffect();
    engine::Routine ReturnCameraAfterShock();

    std::string selectedToolName_;
    OperateDescriptin description_ = OperateDescriptin::Null;
    int dotCount_ = 0;
    bool timersSubscribed_ = false;
    bool signStroke_ = false;  // the finger on the signature touched down while signing
    int writeHintId_ = -1;     // the zoom's end shows a training surgeon where to write
};

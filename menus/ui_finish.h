// The result screen of an operation: the win sheet ("FinishWin") or the fail sheet ("FinishFail"), one class told
// apart by its panel type.
//
// When it starts it turns the operation's outcome (final health, the bleeding rate, the time taken) into stars and
// cash against the level's tables, keeps the best stars, unlocks slots, counts the counters up and lights the stars
// one by one, and may prompt for a rating, open the limited-time offer or ask the host for an interstitial. Next
// (win only) starts the following slot that is no rescue, Try again replays the case, Home goes to the main table.
// A start that the energy dialog or the warning holds up and that is closed without starting leaves the finished
// level, its case and its patient texts as they were.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/disease_mgr.h"
#include "core/ui_panel_func.h"
#include "platform/scene/routine.h"

class ButtonBase;
namespace engine {
class Label;
class Sprite;
}  // namespace engine

class UIFinish : public UIPanelFunc {
public:
    static constexpr float starAniInterval = 0.5f;
    static constexpr float CounterStep = 0.03f;  // of the way each frame
    static constexpr float OpeningTime = 0.4f;
    static constexpr int LowHealth = 800;

    void Bind(engine::Fields& fields) override;
    void PanelStart() override;
    void PanelUpdate() override;
    void InitAllButton() override;
    void OnEscapeKeyBtnClick() override;

    void CalculateInfo();
    void CalculateStarNum();
    void GetRewardNum();
    int ParseRewardText(int level);
    engine::Routine ShowStar();
    void OnOkBtnClick(ButtonBase& btn);
    void OnTryAgainBtnClick(ButtonBase& btn);
    void OnHomeBtnClick(ButtonBase& btn);

    DiseaseMgr::DiseaseType SelectDiseaseAndPatient(int index);
    void GeneratePatientInfo(int index);
    std::string GeneratePatientName(bool isMale);
    std::string GetDiseaseDescription(int strIndex);
    std::string GetOperationStr(int strIndex);
    DiseaseMgr::DiseaseType SelectAmputationType();
    DiseaseMgr::DiseaseType SelectLungOperationType();
    void SetFlurryInfo();
    void StopBattleAudio();
    void SetTutorial();

    bool IsWin() const { return curPanelType == UIPanelType::GameWin; }

    engine::Handle<engine::Object> paper, okBtn, tryAgainBtn, homeBtn;
    engine::Handle<engine::Label> lifeRemainLabel, errorLabel, timeCostLabel, rewardValLabel;
    std::vector<engine::Handle<engine::Sprite>> starList;  // three
    int starNum = 0;
    float ceof = 0;
    int errorVal = 0, lifeRemainVal = 0, timeCostVal = 0, rewardNum = 0;
    bool canDisplay = false;

private:
    // The finished level as it stood before a start that a dialog holds up.
    struct Finished {
        int level;
        DiseaseMgr::DiseaseType disease;
        int patientIndex;
        std::string name, sex, description, operation;
    };
    void UnlockAndFirstWin();
    bool ShowRating();
    void ShowTutorialHint();
    void SendTutorialStep();
    void PlayResultAudio();
    void OfferOrInterstitial(bool ratingOpened);
    bool OfferGate() const;
    bool FailOfferDue();
    bool WinOfferDue();
    void ShowCounters();
    void StartChecked(int level, const std::string& scene, bool next);
    Finished Snapshot() const;
    void RestoreWhenDialogsClosed();

    std::optional<Finished> finished_;
};

// One slot of the level select: its lock, stars, pictures and number label, and what a tap on it does.
//
// A locked slot opens the buy-unlock notice (once "Ex. 2" has been won; before that it ignores taps). An open one
// resets the operation, deals the slot's case and starts it: a training operation at once, a regular slot after
// the energy and tool checks of the level start.
#pragma once

#include <string>
#include <vector>

#include "core/disease_mgr.h"
#include "platform/scene/component.h"

class ButtonBase;
class UILevelSelect;
namespace engine {
class Label;
class Sprite;
class WidgetCollider;
}  // namespace engine

class SingleLevel : public engine::Component {
public:
    static constexpr float LockedTint = 0.32f;

    void Bind(engine::Fields& fields) override;
    void Start() override;

    int Index() const { return index; }
    void SetIndex(int value);
    void SetLock(bool isLocked);
    void StarNumber(int num);
    void UpdateInfo();
    DiseaseMgr::DiseaseType SelectDiseaseAndPatient();
    DiseaseMgr::DiseaseType SelectAmputationType();
    DiseaseMgr::DiseaseType SelectLungOperationType();
    void GeneratePatientInfo();
    std::string GeneratePatientName(bool isMale);
    std::string GetDiseaseDescription(int strIndex);
    std::string GetOperationStr(int strIndex);
    void OnBtnClick(ButtonBase& btn);
    void SetFlurryInfo();

    std::vector<engine::Handle<engine::Sprite>> stars;  // three
    engine::Handle<engine::Sprite> levelPic, subLevelPic, lockSprite;
    engine::Handle<engine::Label> levelIndexLabel, unlockStarNumLabel;
    engine::Handle<engine::WidgetCollider> btnBoxCollider;
    engine::Handle<UILevelSelect> levelSelectSprite;  // the level select screen
    int index = 0;
    bool IsLocked = false;

private:
    void ShowTutorialHint();
    void SetNumberLabel();
    int PictureVariant();
    void StartRegular();
};

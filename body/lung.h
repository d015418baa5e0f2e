// The lungs and the parts that come off on their own: lung lobes, liver parts and adrenal glands.
//
// A whole lung is diseased in its side's excision; its removal bleeds and is the key step. A part (`LungR3`) is
// diseased in the cases that concern it. The lobes and the outer liver parts come off under the laser; the middle
// of the liver (in the liver change) and the glands come off when the finger drags them more than 3 from where
// they lay at the end of the first frame, which costs once for the drag and once more for the removal.
#pragma once

#include "body/organ_base.h"

class Lung : public OrganBase {
public:
    enum class LungType { Left, Right };

    void Bind(engine::Fields& fields) override;

    LungType type = LungType::Left;

protected:
    void DisableOperate() override;
    void OnCutOff() override;

private:
    bool OwnExcision() const;
};

class LungR3 : public OrganBase {
public:
    enum class OrganPartType {
        LungLeftMin,
        LungLeftMax,
        LungRightMin,
        LungRightMax,
        LiverLeft,
        LiverRight,
        LiverMid,
        AdrinalGlandLeft,
        AdrinalGlandRight
    };
    static constexpr int DragCheckInterval = 10;
    static constexpr int GlandAdviceLevel = 5, GlandAdvice = 5;
    static constexpr int LungLevel = 4, LiverLevel = 9;  // guided levels whose advice moves on at a part's removal

    void Bind(engine::Fields& fields) override;

    OrganPartType type = OrganPartType::LungLeftMin;
    bool checkDis = false;  // the drag test is armed
    engine::vec3 oriPos{0};

protected:
    void DisableOperate() override;
    void OrganUpdate() override;
    void OnCutOff() override;

private:
    bool IsGland() const { return type >= OrganPartType::AdrinalGlandLeft; }
    bool IsOuterLiver() const { return type == OrganPartType::LiverLeft || type == OrganPartType::LiverRight; }
    bool IsLiver() const { return IsOuterLiver() || type == OrganPartType::LiverMid; }
    bool Diseased() const;
    void PrepareLiver();
    void PrepareGland();
    void Dragged();
};

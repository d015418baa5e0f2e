// The heart: it beats all along; diseased in the heart change, out of reach otherwise. Cutting it off is the
// costliest removal (300 health, 15 bleeding) and opens the way for the replacement heart.
#pragma once

#include "body/organ_base.h"

class Heart : public OrganBase {
public:
    static constexpr float CutOffHealth = 300;
    static constexpr int CutOffBleeding = 15;
    static constexpr int TrainingAdvice = 6;  // level 0's advice once the old heart is out

    void Bind(engine::Fields& fields) override;

    bool isCutOff = false;

protected:
    void OrganStart() override;
    void DisableOperate() override;
    void OnCutOff() override;

private:
    void Beat(bool on);
};

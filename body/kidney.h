// A kidney: diseased in its side's change and excision, out of reach in every other case. Its removal always
// costs 100 health and 5 bleeding; in its side's cases it also bleeds and lets the new kidney in, and in the
// excision it is the key step.
#pragma once

#include "body/organ_base.h"

class Kidney : public OrganBase {
public:
    void Bind(engine::Fields& fields) override;

    bool isLeft = false;

protected:
    void DisableOperate() override;
    void OnCutOff() override;

private:
    bool OwnChange() const;
    bool OwnExcision() const;
};

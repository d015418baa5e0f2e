// The organs that the finger drags out instead of the laser: the brain, the spleen and the pancreas. Each counts
// as out once it lies more than 3 from where it lay at the end of its first frame, and pays its cost once.
#pragma once

#include "body/organ_base.h"

// Shared by the three: the place taken at the end of the first frame and the test against it.
class DraggedOrgan : public OrganBase {
protected:
    void DisableOperate() override;
    void OrganUpdate() override;
    // Taken out: runs on every check while the organ lies away.
    virtual void Out() = 0;
    virtual void TakeLook() {}
};

class Brain : public DraggedOrgan {
public:
    void Bind(engine::Fields& fields) override;
    bool hasLossHealth = false;

protected:
    void TakeLook() override;
    void Out() override;
};

// The spleen and the pancreas: the first drag out is their operation's key step, and costs once.
class ExcisedOrgan : public DraggedOrgan {
public:
    void Bind(engine::Fields& fields) override;
    bool hasLoseHealth = false;

protected:
    explicit ExcisedOrgan(Case excise) : excise(excise) {}
    void TakeLook() override;
    void Out() override;
    // After the cost is paid.
    virtual void Paid() {}

private:
    Case excise;
};

class Spleen : public ExcisedOrgan {
public:
    Spleen() : ExcisedOrgan(Case::Spleen_Excise) {}

protected:
    void Paid() override;
};

class Pancreas : public ExcisedOrgan {
public:
    Pancreas() : ExcisedOrgan(Case::Pancreas_Excise) {}
};

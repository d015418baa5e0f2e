// The organs of the belly that the laser takes: the stomach, the appendix and the gallbladder, and the large
// intestine, which only shows where the scalpel finds a swallowed foreign body.
//
// The stomach and the gallbladder turn see-through and let rays pass in the cases where they only stand in the
// way. The stomach and the intestine are the scene's single `Instance`, which the expert's steps read.
#pragma once

#include "body/organ_base.h"
#include "platform/scene/handle.h"

class Stomach : public OrganBase {
public:
    static inline engine::Handle<Stomach> Instance;

protected:
    void OrganStart() override;
    void DisableOperate() override;
    void OnCutOff() override;
};

class Intestine : public OrganBase {
public:
    static constexpr engine::vec3 ForeignBodyPoint{3.6f, 3, 0.77f};  // in its own space
    static inline engine::Handle<Intestine> Instance;

protected:
    void OrganStart() override;
    void DisableOperate() override;
};

class Appendix : public OrganBase {
public:
    static constexpr int AdviceLevels[] = {2, 8};
    static constexpr int AdviceAfterCut = 5;

protected:
    void DisableOperate() override;
    void OnCutOff() override;
};

class Gallbladder : public OrganBase {
protected:
    void DisableOperate() override;
    void OnCutOff() override;
};

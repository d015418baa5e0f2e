// The CT picture of the case sheet: the organs as the scan shows them, with the case's finding in red.
//
// Every organ lies on the film in grey; the case's organ takes its red sprite in the same place, or a red part of
// it shows over it (a lung, a lobe, a half of the liver, an adrenal gland, the appendix, a foreign body in the
// stomach or the colon). A frame rings the finding; the amputations show none. The picture is set when it starts
// (only once the scan is done, or outside the operating room on levels 0 to 20) and a frame after every enabling.
#pragma once

#include <string>
#include <vector>

#include "core/disease_mgr.h"
#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/routine.h"

namespace engine {
class Sprite;
}

class CTResult : public engine::Component {
public:
    using DiseaseType = DiseaseMgr::DiseaseType;
    static constexpr int RaisedDepth = 65;  // a red organ lies over its neighbours
    static constexpr int TargetMargin = 24;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void OnEnable() override;

    // Every finding hidden, the whole organs grey.
    void InitState();
    // The current case's finding.
    void SetDisease();
    void SetDisease(DiseaseType type);
    // Where the finding lies, or null for a case without one.
    engine::Object* Finding() const { return finding_.ifAlive(); }

    engine::Handle<engine::Sprite> kidneyLeft, kidneyRight, liver, heart, brain, dachang, gallbladder, pancreas, spleen,
        stomachSprite;
    engine::Handle<engine::Object> lung;  // holds the red lungs and their lobes
    engine::Handle<engine::Object> target;

private:
    engine::Routine SetAfterFrame();
    void Show(engine::Object* part, bool withChildren = false);
    void Redden(engine::Sprite* organ, const char* spriteName, bool raise);
    engine::Object* Child(engine::Object* organ, const std::string& path) const;
    void RingFinding();
    void RestoreGreys();

    // Each organ's grey look as the scene gives it, so that another case can be shown later.
    struct Grey {
        engine::Handle<engine::Sprite> sprite;
        std::string spriteName;
        int depth, width, height;
    };
    std::vector<Grey> greys_;
    engine::Handle<engine::Object> finding_;
};

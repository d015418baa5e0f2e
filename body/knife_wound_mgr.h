// A wound: a strip on the skin or an organ along a cut, its stitch target areas, its stitches and its healing.
//
// The scalpel (or a scripted incision) builds the strip and then asks for the stitch target areas: pairs of
// invisible quads, one on each lip (layers 23 and 24), at the middles of equal stretches of the cut. A stitch joins
// one area of each lip; it closes the lips around its place along the cut with a sine falloff, draws a thread over
// the skin and moves the progress badge. When nine tenths are closed (or the wound had a single pair) the wound
// heals once: the bleeding it caused is taken back, it costs 50 health, its areas go and it moves under the healed
// wounds' container, where the gauze finds it. Stitching is refused while a foreign body is lodged in the wound.
//
// On a regular level a strip of 8 or fewer vertices left when no finger is down is a failed cut and goes away.
#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/handle.h"
#include "platform/scene/math.h"

namespace engine {
class MeshFilter;
class Mesh;
}  // namespace engine

class KnifeWoundMgr : public engine::Component {
public:
    static constexpr int LipALayer = 23, LipBLayer = 24;
    static constexpr int StartLoseVal = 2;
    static constexpr float HealedShare = 0.9f;
    static constexpr float HealHealthCost = 50;

    void Bind(engine::Fields& fields) override;
    void Start() override;
    void Update() override;
    void OnDisable() override;

    // The start of the tutorial's scripted wound, on any level.
    void ManualStart();
    // Makes the stitch target areas once the strip is finished; a second call does nothing.
    void GenerateTargetArea();
    // One stitch between the areas `sGo` and `eGo`, hit at `lineS` and `lineE`.
    void OnSurture(engine::vec3 lineS, engine::vec3 lineE, const engine::Handle<engine::Object>& sGo,
                   const engine::Handle<engine::Object>& eGo);

    // The steps of a stitch and of healing.
    void SutureWound(float ceof);
    void DrawSurturedLine(engine::vec3 startPos, engine::vec3 endPos);
    void OnWoundIsSurtured();

    engine::Handle<engine::MeshFilter> meshFilter;
    std::vector<engine::Handle<engine::Object>> hitAreaList;  // even indices on lip A, odd on lip B
    int sutureRange = 50;                                     // sections closed on each side of a stitch
    bool isRetracted = false;
    int forignBodyNum = 0;  // foreign bodies still lodged here
    float surturePercent = 0;
    bool isSutured = false;
    int loseVal = StartLoseVal;  // this wound's share of the bleeding rate
    engine::Handle<engine::Object> cureWoundContainer;
    std::vector<engine::Handle<engine::Object>> surtureLineList;
    bool isCorrectWound = false;

private:
    void CleanUpCheck();
    void RemoveNearestPrompt();
    static float OpenThreshold();
    bool stitchingReady_ = false;  // the start made the thread list
    bool healed_ = false;
};

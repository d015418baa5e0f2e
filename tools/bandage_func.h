// The gauze. A swipe lays a dressing strip on the skin along the finger, rebuilt while it moves; when the finger
// lifts, every healed wound whose two ends the dressing straddles is removed together with all dressings, and the
// bleeding drops by a share of what that wound caused (a quarter with the shop gauze, a fifth with the basic one).
// The gauze costs nothing. On devices with little memory each dressing is drawn as a single wide line.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/scene/handle.h"
#include "platform/scene/math.h"
#include "tools/tool_interface.h"

namespace engine {
class LineRenderer;
class Material;
class Mesh;
class MeshFilter;
}  // namespace engine

class BandageFunc : public ToolInterface {
public:
    static constexpr float StartWidth = 0.3f, NearWidth = 0.4f, FarWidth = 0.2f;
    static constexpr int TinyStrip = 5;            // vertices: a dressing this small is thrown away at the lift
    static constexpr float DressHintReach = 1.2f;  // the training hint's stroke, each way along the patient

    void Bind(engine::Fields& fields) override;
    void ToolBegin() override;
    void ToolFunction() override;
    void ToolSelfFunction() override;
    void OnDisable() override;
    void OnCamScaleChange(float ceof);

    // The dressing strip between two screen points.
    std::shared_ptr<engine::Mesh> BuildStrip(engine::vec3 screenStart, engine::vec3 screenEnd);
    // Removes the healed wounds that the current dressing covers.
    void RemovalCheck();

    engine::Handle<engine::Object> bandageMesh;
    engine::Handle<engine::MeshFilter> woundMeshFilter;
    bool isLowTool = true;
    std::shared_ptr<engine::Material> highMeshMat;
    engine::Handle<engine::Object> cureWoundContainer;
    float woundWidth = StartWidth;
    float rayStep = 4;
    engine::quat startRotation{1, 0, 0, 0};
    engine::vec3 touchStartPos{0}, touchEndPos{0};
    std::vector<engine::vec3> woundPos, woundNor, leftWoundPos, rightWoundPos;
    engine::Handle<engine::LineRenderer> bandageLineRenderer;

private:
    void ShowDressHint() const;
    bool LowMemory() const;
    void TouchDown(engine::vec3 screen);
    void Rebuild();
    void TurnModel();
    static bool Covers(const engine::Mesh& healed, engine::vec3 healedPos, const engine::Mesh& dressing,
                       engine::vec3 dressingPos);
    void RemoveWound(engine::Object& healed);
    void ShowLastAdvice(int level);
    void DestroyDressings();
    int64_t lastCheckFrame_ = -1;
    bool zoomSubscribed_ = false;
};

// The registry's target lines: each case's line on the reference body, carried over onto the patient on the table,
// the strips that show the player where to cut or paint, and the patients' operate points.
#include <algorithm>
#include <charconv>
#include <sstream>
#include <string>

#include "body/body_layers.h"
#include "camera/scene_effects.h"
#include "core/data_manager.h"
#include "core/disease_mgr.h"
#include "operation/patient_rect.h"
#include "operation/select_tool.h"
#include "operation/ui_playing/ui_playing.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/object.h"
#include "platform/scene/resources.h"
#include "platform/scene/transform.h"
#include "platform/scene/world.h"

namespace {

using engine::vec3;
using Disease = DiseaseMgr::DiseaseType;

// The organ area of the reference body: top, bottom, side, other side, centre.
constexpr std::array<vec3, SelectTool::OrganRectSize> kComOrganRect{
    {{0, 78, 0}, {0, 55, 0}, {7.4f, 70, 0}, {-7.4f, 70, 0}, {0, 68.1f, 0}}};

// Each case's line on the reference body, as (start, end) pairs.
constexpr std::array<vec3, 30> kPromptAreaList{{
    {-0.065f, 76.14f, 1},
    {-0.23087f, 71.48f, 1.7f},  // heart
    {1.85f, 74, 1},
    {4.12f, 74, 1.68f},  // left lung, upper lobe cut
    {1.6f, 71.32f, 1},
    {4.46f, 71.6f, 1.7f},  // left lung, lower lobe cut
    {-1.87f, 74.44f, 1},
    {-3.47f, 75, 1.27f},  // right lung, upper lobe cut
    {-2.342f, 71.558f, 1},
    {-4.7f, 71.3f, 1.28f},  // right lung, lower lobe cut
    {2.839f, 69, 1},
    {2.966f, 66.15f, 1.31f},  // liver, left cut
    {1.354f, 68.5f, 1},
    {-1.4339f, 68.63f, 1.3f},  // liver
    {2, 66.5f, 1},
    {1.6f, 64.5f, 1.31f},  // left kidney, gland, gallbladder
    {-1.72f, 66.5f, 1},
    {-1.9f, 64.5f, 1.31f},  // right kidney and gland
    {-2.13f, 67.1f, 1},
    {-0.55f, 64.5f, 1.31f},  // stomach
    {-2.14f, 65.2f, 1},
    {1, 64.6f, 1.31f},  // pancreas
    {3.36f, 63.6f, 1},
    {3.726f, 61.13f, 1.33f},  // large intestine
    {1.328f, 57.875f, 1},
    {2.808f, 57, 1.3476f},  // appendix
    {-2.5f, 68, 0},
    {-3.5f, 66.5f, 0},  // spleen
    {1.50368f, 89.427f, 4.085f},
    {-1.14f, 89.614f, 4.084f},  // brain
}};

// The pair of each case (-1: no line of its own).
constexpr std::array<int, 28> kCasePair{0,  7,  8, 14, 6, 9, 12, 7, 8,  7,  8,  7,  10, -1,
                                        -1, 13, 5, 6,  2, 1, 4,  3, -1, -1, -1, -1, 9,  11};

constexpr float kLineLength = 1.2f;  // every line but the brain's is shortened to this
constexpr int kMirroredTail = 8;     // the last points of a table line stand alone
constexpr size_t kCopiedPoint = 21;  // a patient's points 23 and 25 are copies of this one
constexpr float kKnifeHalfWidth = 0.2f, kBandageHalfWidth = 0.4f;
constexpr float kStripDrop = 0.1f;  // the strips lie a little under the skin

std::vector<std::string> Split(const std::string& text, char by) {
    std::vector<std::string> parts;
    std::stringstream stream(text);
    for (std::string part; std::getline(stream, part, by);) parts.push_back(part);
    return parts;
}

float Number(const std::string& s) {
    float v = 0;
    std::from_chars(s.data(), s.data() + s.size(), v);
    return v;
}

// A table line's points in the body's world space, each mirrored one followed by its twin.
void ReadLine(const std::string& line, const engine::Transform& body, std::vector<vec3>& out) {
    std::vector<std::string> tokens = Split(line, ' ');
    int n = int(tokens.size());
    for (int i = 0; i < n; i++) {
        std::vector<std::string> xyz = Split(tokens[size_t(i)], ',');
        if (xyz.size() != 3) continue;
        vec3 p{Number(xyz[0]), Number(xyz[1]), Number(xyz[2])};
        out.push_back(body.TransformPoint(p));
        if (i < n - kMirroredTail) out.push_back(body.TransformPoint({-p.x, p.y, p.z}));
    }
}

}  // namespace

void SelectTool::ParsePatientOperationPos(int patientIndex) {
    auto text = engine::Resources::TryReadText("tables/PatientOperatePos.txt");
    if (!text) return;
    std::vector<std::string> lines = Split(*text, '\n');
    if (patientIndex < 0 || size_t(patientIndex) >= lines.size()) return;
    if (comPatientBody) ReadLine(lines[0], comPatientBody->transform(), comPatientPosList);
    if (patientBody) ReadLine(lines[size_t(patientIndex)], patientBody->transform(), operatePosList);
    if (operatePosList.size() > kCopiedPoint + 4)
        operatePosList[23] = operatePosList[25] = operatePosList[kCopiedPoint];
}

void SelectTool::GetOrganRect() {
    comOrganRect = kComOrganRect;
    const PatientRect* rect = patientBody ? PatientRect::Of(*patientBody) : nullptr;
    std::vector<vec3> points = rect ? rect->OrganRect() : std::vector<vec3>();
    hasOrganRect = points.size() >= size_t(OrganRectSize);
    if (!hasOrganRect) return;
    std::copy_n(points.begin(), OrganRectSize, patientOrganRect.begin());
    for (int i = 1; i < OrganRectSize; i++) patientOrganRect[size_t(i)].z = patientOrganRect[0].z;
    // The training patient marks no training point of its own: it is the middle of the case's line.
    if (DataManager::Instance->curLevelIndex < 0 && tutorialPos == vec3(0)) {
        vec3 start, end;
        GetTarAreaStartEndPos(start, end);
        tutorialPos = (start + end) * 0.5f;
    }
}

bool SelectTool::IsInRect(vec3 up, vec3 down, vec3, vec3, vec3 pos) { return glm::dot(pos - up, down - up) > 0; }

// The width scales alike over the whole body; the height differently above and below the centre.
vec3 SelectTool::TransformPointFromCom2Patient(vec3 pos) const {
    const auto& c = comOrganRect;
    const auto& p = patientOrganRect;
    vec3 q{pos.x, pos.y, c[1].z};
    vec3 v = q - c[4];
    float sx = glm::distance(p[2], p[3]) / glm::distance(c[2], c[3]);
    float sy = IsInRect(c[4], c[1], c[2], c[3], q) ? glm::distance(p[4], p[1]) / glm::distance(c[4], c[1])
                                                   : glm::distance(p[0], p[4]) / glm::distance(c[0], c[4]);
    vec3 local = p[4] + vec3(v.x * sx, v.y * sy, v.z);
    return patientBody ? patientBody->transform().TransformPoint(local) : local;
}

void SelectTool::GetTarAreaStartEndPos(vec3& sPos, vec3& ePos) const {
    sPos = ePos = vec3(0);
    int disease = int(DiseaseMgr::Instance->curDiseaseType);
    if (disease < 0 || disease >= int(kCasePair.size())) return;
    if (disease >= int(Disease::ArmLeft_Amputation) && disease <= int(Disease::LegRight_Amputation)) {
        sPos = ePos = amputationPos;
        return;
    }
    int pair = kCasePair[size_t(disease)];
    if (pair < 0 || !hasOrganRect) return;
    sPos = TransformPointFromCom2Patient(kPromptAreaList[size_t(2 * pair)]);
    ePos = TransformPointFromCom2Patient(kPromptAreaList[size_t(2 * pair + 1)]);
    if (disease != int(Disease::Brain_Change)) ePos = sPos + engine::Normalized(ePos - sPos) * kLineLength;
}

engine::Handle<engine::Object> SelectTool::DrawKnifeTarArea() { return DrawTarArea("KnifeTarArea", kKnifeHalfWidth); }

// The swab's strip pulses, so that it reads as a place to paint rather than a line to cut.
engine::Handle<engine::Object> SelectTool::DrawBandageTarArea() {
    auto strip = DrawTarArea("BandageTarArea", kBandageHalfWidth);
    if (strip) strip->AddComponent<SetTransVal>();
    return strip;
}

engine::Handle<engine::Object> SelectTool::DrawTarArea(const char* name, float width) {
    const DataManager& data = *DataManager::Instance;
    if (data.IsLowPerformance()) return nullptr;
    vec3 start, end;
    GetTarAreaStartEndPos(start, end);
    auto strip = world().CreateObject(name);
    strip->SetLayer(Layer::Prompt);
    strip->AddComponent<engine::MeshRenderer>()->SetSharedMaterial(
        engine::Material::Load(std::string("materials/") + name));
    auto filter = strip->AddComponent<engine::MeshFilter>();
    filter->sharedMesh =
        UIPlaying::DrawMesh(*filter, start, end, width, false, Layer::Mask(Layer::Skin, Layer::Clothes));
    if (data.curLevelIndex < 0) strip->transform().SetPosition(tutorialPos);
    strip->transform().SetPosition(strip->transform().position() - vec3(0, kStripDrop, 0));
    return strip;
}

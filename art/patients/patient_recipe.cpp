// The twelve patients: models/patients/patientN.glb and a table of their measurements, patientN.yaml.
//
// The skin is meshed once for the whole body and sorted at a slanted plane under the chin into "Head" and the body,
// which are simplified apart, so that the face gets its own share of triangles and no crack opens at the neck. The
// body is then cut at x = 0 into "BodyLeft" and "BodyRight" and, for the amputation cases, loses its limbs. Light
// is baked with a table and a pillow under the patient.
#include <fmt/format.h>

#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"
#include "art/modelling/plane_cut.h"
#include "art/modelling/sculpt.h"
#include "art/patients/clothes.h"
#include "art/patients/drip_tape.h"
#include "art/patients/face_parts.h"
#include "art/patients/hair_parts.h"
#include "art/patients/limbs.h"
#include "art/patients/shadow.h"
#include "art/patients/skin_paint.h"

namespace art {
namespace {

// Under the chin and up the back of the neck: the head's side has y + 0.83 z above 5.18.
const glm::vec3 kNeckNormal = glm::normalize(glm::vec3(0, 1, 0.83f));
const Plane kNeckPlane{kNeckNormal, glm::dot(kNeckNormal, glm::vec3(0, 5.18f, 0))};

// The face gets most of the triangles; the body's large, smooth surfaces need few.
std::vector<Mesh> SculptSkin(const BodyShape& shape) {
    const SculptOptions face{.bounds = {{-3.5f, -9.6f, -1.4f}, {3.5f, 8.2f, 1.9f}},
                             .cell = 0.032f,
                             .triangles = 3600,
                             .error = 0.01f,
                             .longestEdge = 0.2f,
                             .colourStep = 0.03f,
                             .normalStep = 0.16f};
    SculptOptions body = face;
    body.triangles = 3800;
    body.error = 0.004f;
    body.longestEdge = 0.7f;
    body.colourStep = 0.05f;
    body.normalStep = 0.3f;
    return SculptParts([&shape](glm::vec3 p) { return shape.Skin(p); }, SkinPaint(shape),
                       {{"Head", face}, {"Body", body}},
                       [](glm::vec3 p) { return kNeckPlane.Side(p) > 0 ? size_t(0) : size_t(1); });
}

struct SkinPieces {
    Mesh head, left, right;
    std::vector<Mesh> limbs;
    std::vector<LimbCut> cuts;
};

SkinPieces CutSkin(const BodyShape& shape, std::vector<Mesh> skin) {
    const auto everywhere = [](glm::vec3) { return true; };
    SkinPieces pieces;
    pieces.head = std::move(skin[0]);
    Mesh body = std::move(skin[1]);
    if (shape.look().separateLimbs) {
        pieces.cuts = LimbCuts(shape);
        pieces.limbs = CutOffLimbs(shape, body, pieces.cuts);
    }
    CutPieces halves = CutByPlane(body, {{-1, 0, 0}, 0}, everywhere);
    pieces.left = Named("BodyLeft", std::move(halves.kept));
    pieces.right = Named("BodyRight", std::move(halves.cutOff));
    return pieces;
}

// The table and pillow of every room, only to shade the patient: the rooms bring their own.
std::vector<Mesh> BakingProps() {
    return {RoundedBox({0, -0.35f, -1.4f}, {3.5f, 9.3f, 0.42f}, 0.4f, Cloth(0x22a5a2), 0.25f),
            RoundedBox({0, 6.7f, -0.8f}, {1.75f, 1.5f, 0.4f}, 0.39f, Cloth(0xf4f8fc), 0.2f)};
}

// Limbs come off, so they are left out of the rest's light and lit in turn with the rest in place. The three
// looks of a limb share one shape and so one bake.
void BakePatientLight(std::vector<Mesh>& meshes, std::vector<Mesh>& limbs) {
    const LightSetup setup{{0.5f, 0.38f, 0.78f}, {0, -0.5f, -0.5f}, 11, 0.2f, 7, 64, 32, 1024};
    const std::vector<Mesh> props = BakingProps();
    std::vector<Mesh*> receivers;
    std::vector<const Mesh*> occluders;
    for (Mesh& mesh : meshes)
        if (!mesh.name.ends_with("Shadow")) receivers.push_back(&mesh);
    for (const Mesh& prop : props) occluders.push_back(&prop);
    BakeLight(receivers, occluders, setup);
    if (limbs.empty()) return;

    for (const Mesh* mesh : receivers) occluders.push_back(mesh);
    std::vector<Mesh*> healthy;
    for (size_t k = 0; k < limbs.size(); k += 3) healthy.push_back(&limbs[k]);
    BakeLight(healthy, occluders, setup);
    for (size_t k = 0; k < limbs.size(); k += 3)
        for (size_t look : {k + 1, k + 2})
            for (size_t v = 0; v < limbs[k].vertices.size(); ++v) {
                limbs[look].vertices[v].sky = limbs[k].vertices[v].sky;
                limbs[look].vertices[v].key = limbs[k].vertices[v].key;
            }
}

// The drip's tape sits on the left forearm, so a forearm that comes off takes it along in each of its looks.
void AddDripTape(const BodyShape& shape, std::vector<Mesh>& meshes, std::vector<Mesh>& limbs) {
    const Mesh tape = DripTape(shape);
    bool onLimb = false;
    for (Mesh& limb : limbs)
        if (limb.name.starts_with("ArmLeft")) {
            limb.Append(tape);
            onLimb = true;
        }
    if (!onLimb) meshes.push_back(tape);
}

std::string Vector(glm::vec3 v) { return fmt::format("[{:.3f}, {:.3f}, {:.3f}]", v.x, v.y, v.z); }

// The measurements that templates need: where the eyes turn, where the clothes stop and where each limb comes off.
std::string MeasurementTable(const BodyShape& shape, const std::vector<LimbCut>& cuts) {
    const PatientLook& look = shape.look();
    std::string table = fmt::format(
        "# patient{}.glb, in the patient's local space\n"
        "female: {}\neyeLeft: {}\neyeRight: {}\nwaistbandTop: {:.2f}\n",
        look.number, look.female, Vector(EyeCentre(shape, 1)), Vector(EyeCentre(shape, -1)), kWaistbandTop);
    if (look.female) table += fmt::format("topLowestEdge: {:.2f}\n", kTopLowestEdge);
    if (!cuts.empty()) table += "cuts:\n";
    for (const LimbCut& cut : cuts)
        table +=
            fmt::format("  {}: {{centre: {}, normal: {}}}\n", cut.name, Vector(cut.centre), Vector(cut.plane.normal));
    return table;
}

Files BakePatient(const PatientLook& look) {
    const BodyShape shape(look);
    SkinPieces skin = CutSkin(shape, SculptSkin(shape));
    std::vector<Mesh> meshes = {std::move(skin.head), std::move(skin.left), std::move(skin.right)};
    for (auto parts : {FaceParts(shape), HairParts(shape), Clothes(shape)})
        for (Mesh& part : parts) meshes.push_back(std::move(part));
    for (Mesh& blob : ShadowBlobs(shape, skin.cuts)) meshes.push_back(std::move(blob));
    AddDripTape(shape, meshes, skin.limbs);
    BakePatientLight(meshes, skin.limbs);
    for (Mesh& limb : skin.limbs) meshes.push_back(std::move(limb));

    const std::string name = fmt::format("models/patients/patient{}", look.number);
    return {{name + ".glb", GlbFile(meshes)}, {name + ".yaml", MeasurementTable(shape, skin.cuts)}};
}

std::vector<Recipe> PatientRecipes() {
    std::vector<Recipe> recipes;
    for (const PatientLook& look : AllPatientLooks())
        recipes.push_back({fmt::format("patients/patient{}", look.number),
                           {"modelling", "patients"},
                           [look](const std::filesystem::path&) { return BakePatient(look); }});
    return recipes;
}

const RegisterRecipes registered(PatientRecipes());

}  // namespace
}  // namespace art

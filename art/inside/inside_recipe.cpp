// The reference body: models/inside/body.glb, every part that the game moves, hides or hits as a mesh of its own,
// and body.yaml, the measurements that its template is written from. Also the replacement organs with their
// tool-bar models (models/inside/new_organs.glb) and the foreign body (models/inside/foreign_body.glb).
//
// Removable things are left out of their neighbours' light: the scenery is lit alone, the organs over it, the
// ribs over everything, and the skull over the brain.
#include <algorithm>
#include <set>

#include <fmt/format.h>

#include "art/bake/recipe.h"
#include "art/inside/abdomen.h"
#include "art/inside/bowel.h"
#include "art/inside/cavity.h"
#include "art/inside/chest.h"
#include "art/inside/head.h"
#include "art/inside/inside_looks.h"
#include "art/inside/markers.h"
#include "art/inside/new_organs.h"
#include "art/inside/ribs.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"

namespace art {
namespace {

enum class Group { Scenery, Organ, Bone, Head, Skull, Marker };

struct Piece {
    BodyPart part;
    Group group;
};

void Add(std::vector<Piece>& into, std::vector<BodyPart> parts, Group group) {
    for (BodyPart& part : parts) into.push_back({std::move(part), group});
}

// A cut point sits on its organ at a point of a dive's view, where the ribs, once gone, leave it in sight.
std::vector<BodyPart> CutPoints() {
    const auto lobe = [](float side, int lobe) { return [=](glm::vec3 p) { return LungLobeField(p, side, lobe); }; };
    const auto kidney = [](float side) { return [=](glm::vec3 p) { return KidneyField(p, side); }; };
    // The appendix is thin: its ring drapes over the bowel beside it.
    const Field appendix = [](glm::vec3 p) { return SmoothUnion(AppendixField(p), p.z + 1.75f, 0.2f); };
    const Field gallbladder = [](glm::vec3 p) { return SmoothUnion(GallbladderField(p), LiverField(p) + 0.3f, 0.1f); };
    return {
        Part(CutPointMarker("HeartCutPointUp", HeartField, {0.95f, 73.3f}), "Heart"),
        Part(CutPointMarker("HeartCutPointDown", HeartField, {-0.5f, 72.2f}), "Heart"),
        Part(CutPointMarker("LungLeftMaxCutPoint", lobe(1, 1), {4.2f, 73.7f}), "LungLeftMax"),
        Part(CutPointMarker("LungLeftMinCutPoint", lobe(1, 2), {4.3f, 71.4f}), "LungLeftMin"),
        Part(CutPointMarker("LungRightMaxCutPoint", lobe(-1, 1), {-4.2f, 73.7f}), "LungRightMax"),
        Part(CutPointMarker("LungRightMinCutPoint", lobe(-1, 2), {-4.3f, 71.4f}), "LungRightMin"),
        Part(CutPointMarker("LiverLeftCutPoint", LiverField, {2.9f, 66.8f}), "LiverLeft"),
        Part(CutPointMarker("LiverRightCutPoint", LiverField, {-1, 68.6f}), "LiverRight"),
        Part(CutPointMarker("KidneyLeftCutPoint", kidney(1), {2.45f, 64.2f}, 0.45f), "KidneyLeft"),
        Part(CutPointMarker("KidneyRightCutPoint", kidney(-1), {-2.45f, 64.2f}, 0.45f), "KidneyRight"),
        Part(CutPointMarker("GallbladderCutPoint", gallbladder, {2.05f, 66.1f}, 0.45f), "Gallbladder"),
        Part(CutPointMarker("StomachCutPoint", StomachField, {-0.5f, 66.35f}), "Stomach"),
        Part(CutPointMarker("AppendixCutPoint", appendix, {2.4f, 56.45f}, 0.45f), "Appendix"),
    };
}

// Where the foreign-body cases cut: the stomach's fixed cut line, and on the large intestine a line of the same
// length centred near where the swallowed thing lies, so that a cut along it finds the thing.
std::vector<BodyPart> ForeignBodyMarks() {
    return {Part(DashedLine("StomachForeignBodyMark", StomachField, {-2.133f, 67.9f}, {-1.314f, 66.72f}), "Stomach"),
            Part(DashedLine("IntestineForeignBodyMark", ColonField, {3.83f, 61.1f}, {3.83f, 59.56f}), "Intestine")};
}

std::vector<Piece> ReferenceBody() {
    std::vector<Piece> pieces;
    Add(pieces, CavityParts(), Group::Scenery);
    std::vector<BodyPart> heart = HeartParts();
    pieces.push_back({std::move(heart[0]), Group::Organ});
    pieces.push_back({std::move(heart[1]), Group::Scenery});
    Add(pieces, LungParts(), Group::Organ);
    Add(pieces, LiverParts(), Group::Organ);
    for (BodyPart& part : UpperAbdomenParts()) {
        const Group group = part.mesh.name == "Duodenum" ? Group::Scenery : Group::Organ;
        pieces.push_back({std::move(part), group});
    }
    for (BodyPart& part : BowelParts()) {
        const bool organ = part.mesh.name == "Intestine" || part.mesh.name == "Appendix";
        pieces.push_back({std::move(part), organ ? Group::Organ : Group::Scenery});
    }
    Add(pieces, RibParts(), Group::Bone);
    for (BodyPart& part : HeadParts()) {
        const Group group = part.parent == "Skull" ? Group::Skull : Group::Head;
        pieces.push_back({std::move(part), group});
    }
    Add(pieces, CutPoints(), Group::Marker);
    Add(pieces, ForeignBodyMarks(), Group::Marker);
    // The head's hollow belongs to the head's light.
    for (Piece& piece : pieces)
        if (piece.part.mesh.name == "HeadCavity") piece.group = Group::Head;
    return pieces;
}

void BakeGroups(std::vector<Piece>& pieces) {
    const LightSetup trunk{{0.3f, 0.36f, 0.88f}, {0, 67, -2}, 15, 0.25f, 6, 64, 32, 1024};
    LightSetup head = trunk;
    head.centre = kBrainCentre;
    head.radius = 6.5f;
    const auto lit = [&](std::vector<Group> receivers, std::vector<Group> occluders, const LightSetup& setup) {
        std::vector<Mesh*> in;
        std::vector<const Mesh*> over;
        for (Piece& piece : pieces) {
            if (std::count(receivers.begin(), receivers.end(), piece.group)) in.push_back(&piece.part.mesh);
            if (std::count(occluders.begin(), occluders.end(), piece.group)) over.push_back(&piece.part.mesh);
        }
        BakeLight(in, over, setup);
    };
    lit({Group::Scenery}, {}, trunk);
    lit({Group::Organ}, {Group::Scenery}, trunk);
    lit({Group::Bone}, {Group::Scenery, Group::Organ}, trunk);
    lit({Group::Head}, {}, head);
    lit({Group::Skull}, {Group::Head}, head);
}

// The finger's box over the liver's parts. It stays below their cut points, which the laser must reach first.
std::pair<glm::vec3, glm::vec3> LiverBox(const std::vector<BodyPart>& parts) {
    glm::vec3 low(1e30f), high(-1e30f);
    float underCutPoints = 1e30f;
    for (const BodyPart& part : parts) {
        const bool liverPart = part.parent == "Liver", cutPoint = part.parent.rfind("Liver", 0) == 0 && !liverPart;
        for (const Vertex& v : part.mesh.vertices) {
            if (liverPart) {
                low = glm::min(low, v.position);
                high = glm::max(high, v.position);
            }
            if (cutPoint) underCutPoints = std::min(underCutPoints, v.position.z - 0.1f);
        }
    }
    high.z = std::min(high.z, underCutPoints);
    return {(low + high) * 0.5f, high - low};
}

std::string BodyTable(const std::vector<BodyPart>& parts) {
    const auto [liver, liverSize] = LiverBox(parts);
    std::string table =
        "# models/inside/body.glb. Every object has the body's rotation; positions are in the body's local space\n"
        "# (x to the screen's left, y to the head, z out of the chest), also for children, whose local position is\n"
        "# theirs less their parent's (divided by the parent's scale). Each mesh is in its own object's space.\n"
        "# \"Throw\", the container of what the finger pushes away, is taken to have the body's place.\n"
        "groups:\n";
    table +=
        fmt::format("  Liver: {{parent: body, position: [{:.3f}, {:.3f}, {:.3f}], box: [{:.3f}, {:.3f}, {:.3f}]}}\n",
                    liver.x, liver.y, liver.z, liverSize.x, liverSize.y, liverSize.z);
    table += "  TutorialBone: {parent: body, position: [0.000, 74.000, 0.000]}\n";
    for (const char* group : {"Brain", "Skull"})
        table += fmt::format("  {}: {{parent: {}, position: [{:.3f}, {:.3f}, {:.3f}]}}\n", group,
                             group[0] == 'B' ? "Throw" : "body", kBrainCentre.x, kBrainCentre.y, kBrainCentre.z);
    table += "meshes:\n" + PlacementTable(parts) + "bones:\n";
    for (const BoneLink& link : RibLinks()) {
        std::string neighbours;
        for (const std::string& n : link.neighbours) neighbours += (neighbours.empty() ? "" : ", ") + n;
        table += fmt::format("  {}: {{neighbours: [{}], end: {}}}\n", link.piece, neighbours, link.endBone);
    }
    table += "looks:\n  diseased: [";
    for (size_t k = 0; k < DiseasedOrgans().size(); ++k) table += (k ? ", " : "") + DiseasedOrgans()[k];
    table += "]\n  ghost: [";
    for (size_t k = 0; k < GhostOrgans().size(); ++k) table += (k ? ", " : "") + GhostOrgans()[k];
    return table + "]\n";
}

Files BakeBody() {
    std::vector<Piece> pieces = ReferenceBody();
    BakeGroups(pieces);
    std::vector<BodyPart> parts;
    for (Piece& piece : pieces) parts.push_back(std::move(piece.part));
    std::vector<Mesh> meshes = PlacedMeshes(parts);
    AddLooks(meshes);
    return {{"models/inside/body.glb", GlbFile(meshes)}, {"models/inside/body.yaml", BodyTable(parts)}};
}

Files BakeForeignBody() { return {{"models/inside/foreign_body.glb", GlbFile({ForeignRing()})}}; }

const RegisterRecipes registered{
    {"inside/body", {"modelling", "inside"}, [](const std::filesystem::path&) { return BakeBody(); }},
    {"inside/new_organs", {"modelling", "inside"}, [](const std::filesystem::path&) { return BakeNewOrgans(); }},
    {"inside/foreign_body", {"modelling", "inside"}, [](const std::filesystem::path&) { return BakeForeignBody(); }},
};

}  // namespace
}  // namespace art

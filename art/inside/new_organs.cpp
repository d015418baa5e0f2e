#include "art/inside/new_organs.h"

#include "art/inside/abdomen.h"
#include "art/inside/body_part.h"
#include "art/inside/chest.h"
#include "art/inside/head.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"
#include "art/modelling/simplify.h"

namespace art {
namespace {

std::vector<BodyPart> Replacements() {
    std::vector<BodyPart> parts;
    parts.push_back(std::move(HeartParts()[0]));
    for (BodyPart& part : UpperAbdomenParts())
        if (part.mesh.name == "KidneyLeft" || part.mesh.name == "KidneyRight" || part.mesh.name == "Stomach")
            parts.push_back(std::move(part));
    // The new liver is one piece, carried where the old one's group was.
    Mesh liver;
    liver.name = "Liver";
    for (BodyPart& part : LiverParts()) liver.Append(part.mesh);
    parts.push_back(Part(std::move(liver)));
    for (BodyPart& part : HeadParts())
        if (part.parent == "Brain") parts.push_back(PartAt(std::move(part.mesh), kBrainCentre, "Brain"));
    return parts;
}

// Centred, about 3 units across, turned to face the tool camera and with a tenth of the triangles or fewer.
Mesh Icon(const Mesh& organ) {
    glm::vec3 low(1e30f), high(-1e30f);
    for (const Vertex& v : organ.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const glm::vec3 size = high - low;
    const float scale = 3 / std::max(size.x, std::max(size.y, size.z));
    Mesh icon = Simplified(organ, 900, 0.01f);
    icon.name = organ.name + "Icon";
    return icon.Transform(RotationY(180) * Scaling(glm::vec3(scale)) * Translation(-(low + high) * 0.5f));
}

}  // namespace

// The replacements themselves are the body's own meshes (the same shapes in the same local spaces, so that each
// snaps into its organ's pose); the table says which. The file holds only their tool-bar models.
Files BakeNewOrgans() {
    std::vector<BodyPart> parts = Replacements();
    std::vector<Mesh*> receivers;
    for (BodyPart& part : parts) receivers.push_back(&part.mesh);
    BakeLight(receivers, {}, {{0.3f, 0.36f, 0.88f}, {0, 75, -2}, 16, 0.25f, 6, 48, 24, 1024});
    std::vector<Mesh> icons;
    Mesh brain;  // the brain's halves make one icon
    brain.name = "Brain";
    for (const BodyPart& part : parts) {
        if (part.parent == "Brain")
            brain.Append(part.mesh);
        else
            icons.push_back(Icon(part.mesh));
    }
    icons.push_back(Icon(brain));
    const std::string table =
        "# The replacement organs, carried by the heart carrier: the meshes of models/inside/body.glb that each is "
        "made\n"
        "# of, placed as in the body (body.yaml), and its tool-bar model in models/inside/new_organs.glb.\n"
        "Heart: {meshes: [Heart], icon: HeartIcon}\n"
        "KidneyLeft: {meshes: [KidneyLeft], icon: KidneyLeftIcon}\n"
        "KidneyRight: {meshes: [KidneyRight], icon: KidneyRightIcon}\n"
        "Brain: {meshes: [BrainLeft, BrainRight], icon: BrainIcon}\n"
        "Liver: {meshes: [LiverMid, LiverLeft, LiverRight], icon: LiverIcon}\n"
        "Stomach: {meshes: [Stomach], icon: StomachIcon, scale: 1.425}\n";
    return {{"models/inside/new_organs.glb", GlbFile(icons)}, {"models/inside/new_organs.yaml", table}};
}

}  // namespace art

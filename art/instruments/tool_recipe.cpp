// The instruments and aid items: models/tools/NAME.glb and NAME.yaml. Each is turned to face the tool camera,
// which looks along +z with +y up: the working tip at the origin, the handle up the screen. A part that moves has
// its object at its pivot; the table gives the pivots. The shop's finer finish of a consumable comes as the same
// parts named "...Fine". "Icon" (and "IconFine") is a compact model of the whole, about 3 units across, for the
// tool bar's drawer.
#include <fmt/format.h>

#include "art/bake/recipe.h"
#include "art/instruments/hand_tools.h"
#include "art/instruments/machines.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"
#include "art/modelling/simplify.h"

namespace art {
namespace {

// The tools are modelled at the size of a hand on a table; on the tool camera (40 pixels a unit) they are held
// larger, about 270 pixels long.
constexpr float kToolScale = 1.8f;
const glm::mat4 kToCamera = Scaling(glm::vec3(kToolScale)) * RotationX(180);

struct FinishedSet {
    std::vector<Mesh> meshes;
    std::string table;
};

void Bake(Tool& tool) {
    std::vector<Mesh*> parts;
    for (ToolPart& part : tool) parts.push_back(&part.mesh);
    BakeLight(parts, {}, {{-0.45f, -0.4f, 0.8f}, {0, -1.8f, 0}, 4.8f, 0.25f, 3, 48, 24, 768});
}

Mesh IconOf(const Tool& tool, const std::string& name) {
    Mesh whole;
    for (const ToolPart& part : tool) whole.Append(part.mesh);
    whole.Transform(kToCamera);
    glm::vec3 low(1e30f), high(-1e30f);
    for (const Vertex& v : whole.vertices) {
        low = glm::min(low, v.position);
        high = glm::max(high, v.position);
    }
    const glm::vec3 size = high - low;
    whole.Transform(Scaling(glm::vec3(3 / std::max(size.x, size.y))) * Translation(-(low + high) * 0.5f));
    Mesh icon = Simplified(whole, 1300, 0.002f);
    icon.name = name;
    return icon;
}

// Lit, turned to the camera, each moving part about its pivot; `suffix` names the finer finish's parts.
FinishedSet Finished(Tool tool, const std::string& suffix) {
    Bake(tool);
    FinishedSet set;
    set.meshes.push_back(IconOf(tool, "Icon" + suffix));
    for (ToolPart& part : tool) {
        const glm::vec3 pivot = TransformPoint(kToCamera, part.pivot);
        Mesh mesh = part.mesh;
        mesh.Transform(Translation(-pivot) * kToCamera);
        mesh.name += suffix;
        set.table += fmt::format("  {}: {{position: [{:.3f}, {:.3f}, {:.3f}], triangles: {}}}\n", mesh.name, pivot.x,
                                 pivot.y, pivot.z, mesh.TriangleCount());
        set.meshes.push_back(std::move(mesh));
    }
    return set;
}

Files ToolFiles(const std::string& name, std::vector<FinishedSet> sets, std::vector<Mesh> extra = {}) {
    std::vector<Mesh> meshes;
    std::string table = fmt::format(
        "# models/tools/{}.glb: parts in the tool's space (tip at the origin, facing the tool camera)\nparts:\n", name);
    for (FinishedSet& set : sets) {
        for (Mesh& mesh : set.meshes) meshes.push_back(std::move(mesh));
        table += set.table;
    }
    for (Mesh& mesh : extra) {
        table += fmt::format("  {}: {{position: [0, 0, 0], triangles: {}}}\n", mesh.name, mesh.TriangleCount());
        meshes.push_back(std::move(mesh));
    }
    return {{"models/tools/" + name + ".glb", GlbFile(meshes)}, {"models/tools/" + name + ".yaml", table}};
}

Files Single(const std::string& name, Tool tool) { return ToolFiles(name, {Finished(std::move(tool), "")}); }

// A consumable that the shop sells in a finer finish.
Files TwoFinishes(const std::string& name, const std::function<Tool(const Finish&)>& build,
                  std::vector<Mesh> extra = {}) {
    return ToolFiles(name, {Finished(build(BasicFinish()), ""), Finished(build(FineFinish()), "Fine")},
                     std::move(extra));
}

Files ScalpelFiles() {
    // The shop's scalpel is the child "LowKnife", so its parts keep their names.
    Tool both = Scalpel();
    FinishedSet fine = Finished({both[1]}, "");
    fine.meshes[0].name = "IconFine";
    return ToolFiles("scalpel", {Finished({both[0]}, ""), std::move(fine)});
}

// The syringe's liquid as the game squeezes it: a column two units long about its middle, along y, scaled by
// the plunger's travel (the syringe template's barrel frame gives it its place and size).
std::vector<Mesh> LiquidColumns() {
    std::vector<Mesh> columns;
    for (const Finish& finish : {BasicFinish(), FineFinish()}) {
        Mesh column = Cylinder(0.182f, -1, 1, finish.liquid, 0.02f);
        column.name = finish.fine ? "LiquidColumnFine" : "LiquidColumn";
        columns.push_back(std::move(column));
    }
    return columns;
}

Recipe ToolRecipe(const std::string& name, std::function<Files()> bake) {
    return {"tools/" + name, {"modelling", "instruments"}, [bake](const std::filesystem::path&) { return bake(); }};
}

const RegisterRecipes registered(std::vector<Recipe>{
    ToolRecipe("gauze", [] { return TwoFinishes("gauze", Gauze); }),
    ToolRecipe("hammer", [] { return Single("hammer", Hammer()); }),
    ToolRecipe("laser", [] { return Single("laser", Laser()); }),
    ToolRecipe("scalpel", ScalpelFiles),
    ToolRecipe("retractor", [] { return Single("retractor", Retractor()); }),
    ToolRecipe("needle", [] { return Single("needle", Needle()); }),
    ToolRecipe("power_saw", [] { return Single("power_saw", PowerSaw()); }),
    ToolRecipe("hand_saw", [] { return Single("hand_saw", HandSaw()); }),
    ToolRecipe("drill", [] { return Single("drill", Drill()); }),
    ToolRecipe("syringe", [] { return TwoFinishes("syringe", Syringe, LiquidColumns()); }),
    ToolRecipe("swab_forceps",
               [] { return TwoFinishes("swab_forceps", [](const Finish& f) { return Forceps(f, true); }); }),
    ToolRecipe("spray", [] { return TwoFinishes("spray", Spray); }),
    ToolRecipe("forceps",
               [] {
                   Mesh tray = ForcepsTray();
                   return ToolFiles("forceps", {Finished(Forceps(BasicFinish(), false), "")}, {tray});
               }),
    ToolRecipe("defibrillator", [] { return Single("defibrillator", Paddles()); }),
    ToolRecipe("blood_bag", [] { return Single("blood_bag", BloodBag()); }),
    ToolRecipe("adrenaline", [] { return Single("adrenaline", AdrenalinePen()); }),
    ToolRecipe("super_styptic", [] { return Single("super_styptic", SuperStyptic()); }),
});

}  // namespace
}  // namespace art

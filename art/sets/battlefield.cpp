// The battlefield field hospital, models/sets/battlefield.glb with its table of places: the tent, the cot and
// the things around it, and the effects of the intro and the ambience: the bomb's flash, the smoke column, the
// god rays and the streams of sand that fall from the roof.
#include <algorithm>

#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"
#include "art/sets/battlefield_tent.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// The torso lies 11 units under the camera's pose (-6.6, 16.4, 9) at Euler (85, 180, 0).
const glm::vec3 kPatientRoot{-6.6f, 4.85f, 9.75f};
const glm::vec3 kBombRoom{-28, 40, kBattlefieldGround};
// Where sand pours from holes just under the roof, and the height where it lands. Once the intro is over, the camera
// hangs low over the chest, and buttons line the screen's sides: two streams land on the cot beside the pillow and
// two on the ground just past the cot's sides by the hips, where the camera sees them fall.
struct SandFall {
    glm::vec3 top;
    float landing;
};
constexpr float kCotTop = -0.97f;
const SandFall kSand[] = {{{2.1f, 6.6f, 7.9f}, kCotTop},
                          {{-3.3f, -1.8f, 8.2f}, kBattlefieldGround},
                          {{3.3f, -1.8f, 8.6f}, kBattlefieldGround},
                          {{-2.2f, 6.3f, 7.8f}, kCotTop}};

const SetLight kLight{{0.45f, 0.25f, 0.86f}, {0.9f, 0.8f, 0.64f}, {0.46f, 0.44f, 0.36f}, {0.32f, 0.26f, 0.18f}};

Material Glow(int rgb, float opacity) {
    Material glow = Glowing(rgb);
    glow.opacity = opacity;
    return glow;
}

// A bright core in a translucent halo with a few spikes, about its centre.
Mesh BombFlash(glm::vec3 centre) {
    Mesh flash = Ball(centre, glm::vec3(3), Glowing(0xfff0b0), 14);
    flash.Append(Ball(centre, glm::vec3(5.5f), Glow(0xffb04a, 0.45f), 14));
    for (int k = 0; k < 7; ++k) {
        const float a = float(k) * 0.9f, lean = 0.6f + 0.25f * float(k % 3);
        const glm::vec3 out(std::cos(a) * std::sin(lean), std::sin(a) * std::sin(lean), std::cos(lean));
        flash.Append(Tube({{centre, 1.2f}, {centre + out * 9.0f, 0.15f}}, Glow(0xffd27a, 0.6f), {.sides = 6}));
    }
    return Named("BombFlash", std::move(flash));
}

// Puffs of smoke piled into a column at a fifth of its size: the game grows it five times, wider first.
Mesh Smoke(glm::vec3 base) {
    const Field field = [base](glm::vec3 p) {
        const glm::vec3 q = p - base;
        float d = 1e9f;
        for (int k = 0; k < 7; ++k) {
            const float h = 0.3f + float(k) * 0.58f, sway = 0.12f * std::sin(float(k) * 1.7f);
            d = SmoothUnion(d, Sphere(q, {sway, 0.1f * std::cos(float(k)), h}, 0.45f + 0.07f * float(k)), 0.25f);
        }
        return d - 0.06f * ValueNoise(q * 5.0f);
    };
    const Paint paint = [base](glm::vec3 p, glm::vec3 n) {
        const float up = SmoothStep(0, 4, p.z - base.z);
        Material smoke = Cloth(0xb9ada0);
        smoke.colour = glm::mix(Hex(0x7d7068), Hex(0xd8d0c6), 0.5f * up + 0.3f * (n.z * 0.5f + 0.5f));
        return smoke;
    };
    return Sculpt("Smoke", field, paint,
                  {.bounds = {base - glm::vec3(1.4f, 1.4f, 0.2f), base + glm::vec3(1.4f, 1.4f, 4.9f)},
                   .cell = 0.06f,
                   .triangles = 700,
                   .normalStep = 0.3f,
                   .splitRounds = 1});
}

// Shafts of dusty light in the camera rig's own frame (z ahead, y up the screen), soft at their edges. They are
// drawn blended over the scene, so they stay faint and warm: pale and dense, they would fog it like milk.
Mesh GodRays() {
    Mesh rays;
    const glm::vec4 shafts[] = {
        {-2.6f, 1.4f, 6, 0.35f}, {-0.6f, 0.8f, 8, 0.3f}, {1.8f, 1.8f, 7, 0.25f}, {3.6f, 1.0f, 9, 0.3f}};
    for (const glm::vec4& s : shafts) {
        Mesh shaft = Grid(
            4, 6,
            [&](float u, float v) {
                return glm::vec3(s.x - (u - 0.5f) * s.y + (v - 0.5f) * 2.5f, (v - 0.5f) * 22, s.z + (v - 0.5f) * 3);
            },
            Material{});
        for (Vertex& v : shaft.vertices) {
            const float across = (v.position.x - s.x - (v.position.y / 22) * 2.5f) / s.y * 2;
            const float edge = std::max(0.0f, 1 - across * across);
            const float along = 1 - SmoothStep(4, 11, std::abs(v.position.y - 2));
            v.material = Glow(0xffc462, 0.7f * s.w * edge * edge * along);
        }
        rays.Append(shaft);
    }
    return Named("GodRays", std::move(rays));
}

// Sand pouring from a hole in the roof onto a little heap. The camera looks almost straight down, so a stream shows
// as a streak from the picture's edge towards its heap: a pale core in a wider veil of dust, grains flying round
// both, and a ring of dust where it lands, all paler than the tent's floor.
Mesh SandStream(int index, const SandFall& fall) {
    const glm::vec3 top = fall.top, foot(top.x, top.y, fall.landing), middle = (top + foot) / 2.0f;
    Material core = Cloth(0xf6e4ba), veil = core, dust = core;
    core.opacity = 0.9f;
    veil.opacity = 0.3f;
    dust.opacity = 0.35f;
    Mesh stream = Tube({{top, 0.07f}, {middle, 0.13f}, {foot, 0.22f}}, core, {.sides = 6});
    stream.Append(Tube({{top, 0.16f}, {middle, 0.3f}, {foot, 0.48f}}, veil, {.sides = 8}));
    for (int k = 0; k < 16; ++k) {
        const float t = LatticeHash(index, k, 1), a = LatticeHash(index, k, 2) * 6.28f;
        const float out = (0.15f + 0.4f * t) * (0.5f + 0.5f * LatticeHash(index, k, 3));
        const glm::vec3 at(top.x + out * std::cos(a), top.y + out * std::sin(a), glm::mix(top.z, foot.z, t));
        stream.Append(Ball(at, glm::vec3(0.07f), Cloth(0xe8cf9a), 4));
    }
    Mesh heap = Lathe({{0, 0.3f}, {0.25f, 0.24f}, {0.55f, 0.07f}, {0.7f, 0}}, Cloth(0xe2c48e), 10);
    stream.Append(heap.Transform(Translation(foot) * RotationX(90)));
    Mesh ring = Lathe({{0, 0.05f}, {0.7f, 0.04f}, {1.1f, 0}}, dust, 12);
    stream.Append(ring.Transform(Translation(foot) * RotationX(90)));
    return Named("SandStream" + std::to_string(index), std::move(stream));
}

Files BakeBattlefield() {
    std::vector<Mesh> meshes;
    for (auto group : {FieldTent(), FieldCot(), FieldProps()})
        for (Mesh& mesh : group) meshes.push_back(std::move(mesh.WeldIdentical()));
    BakeSet(meshes, {.nearLight = {kLight.towardKey, {0, 0, -1}, 14, 0.25f, 7, 64, 32, 1024},
                     .farLight = {kLight.towardKey, {0, 2, 0}, 34, 0.3f, 9, 48, 16, 512},
                     .far = {"Ground", "Tent", "TentPoles"},
                     .seeThrough = {"Tent"}});
    const glm::mat4 toWorld = RoomToWorld(kPatientRoot);
    const glm::vec3 bomb = TransformPoint(toWorld, kBombRoom);
    std::vector<Pivot> pivots{{"BombFlash", bomb + glm::vec3(0, 3, 0)}, {"Smoke", bomb}};
    meshes.push_back(BombFlash(kBombRoom + glm::vec3(0, 0, 3)));
    meshes.push_back(Smoke(kBombRoom));
    for (int k = 0; k < 4; ++k) {
        meshes.push_back(SandStream(k, kSand[k]));
        pivots.push_back({meshes.back().name, TransformPoint(toWorld, kSand[k].top)});
    }
    meshes.push_back(GodRays());
    MoveIntoScene(meshes, toWorld, pivots, {"GodRays"});

    std::vector<Place> places = PivotPlaces(pivots, "the object that carries the mesh, unturned");
    places.push_back({"patientRoot", kPatientRoot, "the patient on the cot, Euler (270, 0, 0)"});
    places.push_back({"GodRays", {-6.6f, 16.4f, 9}, "a child of the camera rig at its origin, Euler (85, 180, 0)"});
    places.push_back({"cotTop", TransformPoint(toWorld, {0, 0, -0.97f}), "the cot's canvas under the back"});
    places.push_back({"ground", TransformPoint(toWorld, {0, 0, kBattlefieldGround}), "ground height"});
    places.push_back({"camera", {-6.6f, 16.4f, 9}, "Euler (85, 180, 0), inside the tent under its ridge"});
    const std::string note =
        "# templates: ScenceThing holds Crates, Sandbags, Supplies and Lantern; Bomb holds BombFlash; DestroyIfIn\n"
        "# stands at Smoke's place with its child kourFar holding Smoke; the sand's object holds SandStream0 to 3\n";
    return {{"models/sets/battlefield.glb", GlbFile(meshes)},
            {"models/sets/battlefield.yaml", PlaceTable("battlefield.glb", toWorld, kLight, places) + note}};
}

const RegisterRecipes registered{
    {"sets/battlefield", {"modelling", "sets"}, [](const auto&) { return BakeBattlefield(); }}};

}  // namespace
}  // namespace art::sets

// Small models for the operation's effects, each facing +z (out of the skin) and about a unit in size, for the
// game to place, stretch and colour: models/effects/NAME.glb with one mesh of the same name.
//   Thread        a unit of suture along +x from the origin, stretched between stitches
//   StitchPrompt  the bright ring that shows where the next stitch goes, 0.6 across
//   GauzeStrip    a woven strip a unit long along +x and 0.32 wide, laid over a closed wound
//   BloodDrop     a round, glossy drop, 0.3 high, its tip up (+y)
//   SprayPuff     a soft, see-through puff of mist, about 0.8 across
//   BurnMark      the laser's scorch, a dark spot 0.3 across that fades out to its rim
//   BloodPool     a flat, wet splash of blood lying on +z, about 0.7 across, for a bleeding spot
//   Bruise        a dark, soft-edged mark lying on +z, about 0.6 across, where a hammer hit the skin
//   InsideMask    the inside view's frame: a dark, soft edge round a clear middle, in front of a camera at z 1 and
//                 filling its 60 degree view when its width is scaled to the screen's shape
//   ScreenShade   the whole of that view, for a shade over the picture
// And the heart monitor, models/props/heart_monitor.glb: "Monitor" (its case and buttons), "Screen" (the dark
// glass), and its three traces "TraceHeart", "TraceOxygen" and "TracePressure", which the game may scroll.
#include <algorithm>
#include <cmath>

#include "art/bake/recipe.h"
#include "art/modelling/builders.h"
#include "art/modelling/glb_writer.h"
#include "art/modelling/light_bake.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

Files One(const std::string& name, Mesh mesh) {
    mesh.name = name;
    return {{"models/effects/" + name + ".glb", GlbFile({mesh})}};
}

Mesh Thread() {
    return Tube({{0, 0, 0, 0.025f}, {0.5f, 0, 0, 0.025f}, {1, 0, 0, 0.025f}}, Plastic(0x3d6fe0), {.sides = 6});
}

Mesh StitchPrompt() {
    Material ink{Hex(0xfff3c4), 0.3f, 0.2f};
    ink.glow = 0.8f;
    Path ring;
    for (int k = 0; k <= 24; ++k) {
        const float a = 2 * kPi * float(k) / 24;
        ring.push_back({0.3f * std::cos(a), 0.3f * std::sin(a), 0.02f, 0.035f});
    }
    Mesh mesh = Tube(ring, ink, {.sides = 6, .flatten = 0.5f});
    Material veil = ink;
    veil.opacity = 0.3f;
    return mesh.Append(Grid(
        24, 2,
        [](float u, float v) {
            const float a = 2 * kPi * u;
            return glm::vec3(0.28f * v * std::cos(a), 0.28f * v * std::sin(a), 0.01f);
        },
        veil));
}

Mesh GauzeStrip() {
    Mesh strip = RoundedBox({0.5f, 0, 0.02f}, {0.5f, 0.16f, 0.02f}, 0.018f, Cloth(0xffffff));
    for (int k = 0; k <= 12; ++k) {
        const float x = 0.04f + float(k) * 0.076f;
        strip.Append(Tube({{x, -0.15f, 0.041f, 0.005f}, {x, 0.15f, 0.041f, 0.005f}}, Cloth(0xe4ecf2), {.sides = 4}));
    }
    for (float y : {-0.1f, 0.0f, 0.1f})
        strip.Append(Tube({{0.02f, y, 0.041f, 0.005f}, {0.98f, y, 0.041f, 0.005f}}, Cloth(0xe4ecf2), {.sides = 4}));
    return strip;
}

Mesh BloodDrop() {
    Material blood = Wet(Hex(0xd8283c));
    blood.flesh = 0.2f;
    return Sculpt("",
                  [](glm::vec3 p) {
                      return SmoothUnion(Sphere(p, {0, 0.1f, 0}, 0.1f),
                                         Capsule(p, {0, 0.12f, 0}, {0, 0.28f, 0}, 0.07f, 0.005f), 0.08f);
                  },
                  Flat(blood),
                  {.bounds = {{-0.2f, -0.05f, -0.2f}, {0.2f, 0.35f, 0.2f}}, .cell = 0.01f, .triangles = 300});
}

Mesh SprayPuff() {
    Mesh puff;
    Material mist{Hex(0xd8f6ff), 0.2f, 0.1f};
    mist.glow = 0.3f;
    mist.opacity = 0.35f;
    for (int k = 0; k < 7; ++k) {
        const float a = float(k) * 2.39996f, r = 0.12f + 0.2f * LatticeHash(k, 3, 1);
        puff.Append(Ball({r * std::cos(a), r * std::sin(a), 0.1f * LatticeHash(k, 5, 2)},
                         glm::vec3(0.16f + 0.12f * LatticeHash(k, 7, 3)), mist, 10));
    }
    return puff;
}

Mesh BurnMark() {
    Mesh mark = Grid(
        16, 3,
        [](float u, float v) {
            const float a = 2 * kPi * u;
            return glm::vec3(0.15f * v * std::cos(a), 0.15f * v * std::sin(a), 0.01f);
        },
        Material{Hex(0x2a0f08), 0.2f, 0.1f});
    for (Vertex& v : mark.vertices) {
        const float r = glm::length(glm::vec2(v.position)) / 0.15f;
        v.material.opacity = 0.85f * (1 - r * r);
        v.material.colour = glm::mix(Hex(0x160604), Hex(0x5a2414), r);
    }
    return mark;
}

// A flat disc lying on +z whose rim wobbles by `wobble` and fades from `centre` to `rim`.
Mesh Splash(float radius, float wobble, int seed, Material centre, Material rim) {
    Mesh disc;
    const int rings = 4, sides = 28;
    for (int r = 0; r < rings; ++r) {
        Material m = r + 1 < rings ? centre : rim;
        disc.Append(Grid(
            sides, 1,
            [=](float u, float v) {
                const float a = 2 * kPi * u, t = (float(r) + v) / float(rings);
                const float edge = 1 + wobble * (LatticeHash(int(u * float(sides)) % sides, seed, 1) - 0.5f);
                return glm::vec3(radius * t * edge * std::cos(a), radius * t * edge * std::sin(a), 0.004f * (1 - t));
            },
            m));
    }
    for (Vertex& v : disc.vertices) v.normal = {0, 0, 1};
    return disc.FaceAlongNormals();
}

Mesh BloodPool() {
    Material blood = Wet(Hex(0x9c0f1e));
    Material rim = blood;
    rim.opacity = 0.55f;
    return Splash(0.36f, 0.45f, 11, blood, rim);
}

Mesh Bruise() {
    Material dark{Hex(0x5a2a5e), 0.2f, 0.05f};
    dark.opacity = 0.6f;
    Material rim = dark;
    rim.opacity = 0.2f;
    return Splash(0.3f, 0.25f, 17, dark, rim);
}

// A trace across the screen from right to left: `height(t)` for t from 0 to 1.
// Half the height of a 60 degree view at a distance of 1, and a little more.
const float kHalfView = 1.05f * std::tan(glm::radians(30.0f));

Mesh ScreenShade() {
    Mesh mesh = Grid(
        1, 1, [](float u, float v) { return glm::vec3(kHalfView * (2 * u - 1), kHalfView * (2 * v - 1), 1); },
        Glowing(0x000000));
    for (Vertex& v : mesh.vertices) v.normal = {0, 0, -1};
    return mesh;
}

Mesh InsideMask() {
    const float half = kHalfView;
    const float clear = 0.65f;  // of the way to the edge, the middle that stays clear
    Material shade{Hex(0x2a0608), 0, 0};
    shade.glow = 1;
    Mesh mesh = Grid(
        64, 6,
        [&](float u, float v) {
            const float a = 2 * kPi * u;
            const glm::vec2 d(std::cos(a), std::sin(a));
            const glm::vec2 edge = d / std::max(std::abs(d.x), std::abs(d.y));  // the square's edge along d
            return glm::vec3(half * glm::mix(clear * d, edge, v), 1);
        },
        shade);
    // Clear inside, darkening towards the edge, darkest in the corners.
    for (Vertex& v : mesh.vertices) {
        const float f = std::clamp((glm::length(glm::vec2(v.position)) / half - clear) / (1 - clear), 0.0f, 1.0f);
        v.material.opacity = 0.78f * f * f * (3 - 2 * f);
        v.normal = {0, 0, -1};
    }
    return mesh;
}

Mesh Trace(float top, const std::function<float(float)>& height, int rgb) {
    Path path;
    for (int k = 0; k <= 96; ++k) {
        const float t = float(k) / 96;
        path.push_back({1.45f - t * 2.9f, top + height(std::fmod(t * 2.35f, 1.0f)), 0.17f, 0.022f});
    }
    return Tube(path, Glowing(rgb), {.sides = 5});
}

Files HeartMonitor() {
    Mesh monitor = RoundedBox({0, 0, -0.4f}, {1.85f, 1.3f, 0.5f}, 0.28f, Plastic(0xeef3f6));
    const int buttons[] = {0xff6b5e, 0xffc83c, 0x3ccf8e};
    for (int k = 0; k < 3; ++k)
        monitor.Append(
            RoundedBox({1.3f - float(k) * 0.42f, -1.05f, 0.1f}, {0.15f, 0.08f, 0.05f}, 0.05f, Plastic(buttons[k])));
    monitor.Append(RoundedBox({0, 0.14f, 0.08f}, {1.66f, 0.98f, 0.05f}, 0.05f, Plastic(0x24384a)));
    Mesh screen = RoundedBox({0, 0.14f, 0.12f}, {1.57f, 0.89f, 0.02f}, 0.02f, Glowing(0x0a1c2a));
    for (int k = 0; k < 9; ++k)
        screen.Append(
            Tube({{1.45f - float(k) * 0.36f, -0.68f, 0.14f, 0.007f}, {1.45f - float(k) * 0.36f, 0.96f, 0.14f, 0.007f}},
                 Glowing(0x14394a), {.sides = 4}));
    Mesh heart = Trace(
        0.55f,
        [](float u) {
            return 0.07f * Bump(u - 0.2f, 0.05f) - 0.1f * Bump(u - 0.37f, 0.02f) + 0.4f * Bump(u - 0.43f, 0.025f) -
                   0.18f * Bump(u - 0.5f, 0.022f) + 0.1f * Bump(u - 0.72f, 0.07f);
        },
        0x5cff9a);
    Mesh oxygen = Trace(
        0.0f, [](float u) { return 0.25f * Bump(u - 0.4f, 0.15f) + 0.1f * Bump(u - 0.72f, 0.12f); }, 0x52d2ff);
    Mesh pressure = Trace(
        -0.5f, [](float u) { return 0.22f * Bump(u - 0.35f, 0.08f) + 0.08f * Bump(u - 0.55f, 0.1f); }, 0xffc83c);
    std::vector<Mesh*> lit = {&monitor};
    BakeLight(lit, {}, {{0.5f, 0.38f, 0.78f}, {0, 0, -0.3f}, 3, 0.2f, 2, 48, 24, 512});
    return {{"models/props/heart_monitor.glb",
             GlbFile({Named("Monitor", monitor), Named("Screen", screen), Named("TraceHeart", heart),
                      Named("TraceOxygen", oxygen), Named("TracePressure", pressure)})}};
}

Recipe Effect(const std::string& name, std::function<Mesh()> make) {
    return {"effects/" + name, {"modelling", "effect_models"}, [=](const std::filesystem::path&) {
                return One(name, make());
            }};
}

const RegisterRecipes registered(std::vector<Recipe>{
    Effect("Thread", Thread),
    Effect("StitchPrompt", StitchPrompt),
    Effect("GauzeStrip", GauzeStrip),
    Effect("BloodDrop", BloodDrop),
    Effect("SprayPuff", SprayPuff),
    Effect("BurnMark", BurnMark),
    Effect("BloodPool", BloodPool),
    Effect("Bruise", Bruise),
    Effect("InsideMask", InsideMask),
    Effect("ScreenShade", ScreenShade),
    {"props/heart_monitor",
     {"modelling", "effect_models"},
     [](const std::filesystem::path&) { return HeartMonitor(); }},
});

}  // namespace
}  // namespace art

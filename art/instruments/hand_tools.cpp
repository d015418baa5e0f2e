/*
 * Builds the meshes of the hand-held instruments from simple solids, swept tubes and sculpted
 * fields, and returns them as lists of named parts. The forceps' tray apart, the recipe turns the
 * models half a turn about x, so they are built with the handle towards -y, which ends up the
 * screen, and the front on +z, which ends towards the camera. A finish gives the colours, and its
 * fine flag can change sizes too. A moving part is kept separate and carries a pivot in the same
 * space as its mesh, which the recipe subtracts. No state is kept between calls.
 */
#include "art/instruments/hand_tools.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// The blade is four sheets, a flat and a bevel on both sides. The flat takes 65 % of the width
// from the back at x = -0.08, and the brighter bevel takes the rest up to the outline.
Mesh ScalpelBlade(const Finish& finish) {
    const Path outline = Smoothed({{-0.075f, 0, 0, 0},
                                   {0.06f, -0.14f, 0, 0},
                                   {0.155f, -0.38f, 0, 0},
                                   {0.16f, -0.62f, 0, 0},
                                   {0.09f, -0.82f, 0, 0},
                                   {0.075f, -1, 0, 0}},
                                  5);
    const auto edgeAt = [&](float v) {
        // The 1.001 keeps the index below the last point, so that reading the next one stays in
        // range: with 26 points, v = 1 gives t = 24.999 and mixes points 24 and 25.
        const float t = Saturate(v) * (float(outline.size()) - 1.001f);
        return glm::mix(outline[size_t(t)], outline[size_t(t) + 1], t - float(int(t)));
    };
    Mesh blade;
    for (float side : {-1.0f, 1.0f})
        for (int bevel = 0; bevel < 2; ++bevel) {
            Material m = bevel ? Steel(0xffffff) : Steel(finish.fine ? 0xc8d4e0 : 0x9fb0c0);
            m.glow = bevel ? 0.7f : 0;
            // The sheet's function copies edgeAt, but that copy still refers to the local outline,
            // so it must not be kept beyond this call.
            Mesh sheet = Grid(
                2, 20,
                [=](float u, float v) {
                    const glm::vec4 e = edgeAt(v);
                    // Flat and bevel meet without a gap: the flat ends at t = 0.65 and z = 0.016,
                    // just where the bevel starts. The bevel then thins to z = 0, where the two
                    // sides join in the cutting edge.
                    const float t = bevel ? 0.65f + 0.35f * u : 0.65f * u;
                    return glm::vec3(glm::mix(-0.08f, e.x, t), e.y,
                                     side * (bevel ? 0.016f * (1 - u) : 0.016f + 0.008f * (1 - u)));
                },
                m);
            // With z set to the side's sign the normal can't have zero length and points outwards
            // whichever way the grid was wound. This has to come before FaceAlongNormals, which
            // works from the normals.
            for (Vertex& v : sheet.vertices) v.normal = glm::normalize(glm::vec3(v.normal.x, v.normal.y, side));
            blade.Append(sheet.FaceAlongNormals());
        }
    return blade.Append(RoundedBox({0, -0.75f, 0.025f}, {0.022f, 0.18f, 0.022f}, 0.014f, Steel(0x66727e)));
}

Mesh ScalpelModel(const Finish& finish) {
    Mesh m = Loft({{0, -0.85f, 0.055f, 0.03f},
                   {0, -1.1f, 0.075f, 0.045f},
                   {0, -1.35f, 0.125f, 0.065f},
                   {0, -2, 0.13f, 0.07f},
                   {0, -2.9f, 0.115f, 0.055f},
                   {0, -3.45f, 0.1f, 0.045f},
                   {0, -3.6f, 0.04f, 0.03f}},
                  finish.fine ? finish.body : Steel(), 0.7f, 3);
    m.Append(Loft({{0, -1.3f, 0.125f, 0.07f},
                   {0, -1.38f, 0.15f, 0.09f},
                   {0, -1.8f, 0.14f, 0.085f},
                   {0, -2.25f, 0.155f, 0.09f},
                   {0, -2.33f, 0.13f, 0.07f}},
                  finish.accent, 0.7f, 3));
    for (int k = 0; k < 6; ++k) {
        // The grip's bars run from y = -1.52 to -2.12, within the coloured sleeve, half sunk in
        // its front.
        const float y = -1.52f - float(k) * 0.12f;
        m.Append(Tube({{-0.09f, y, 0.085f, 0.02f}, {0.09f, y, 0.085f, 0.02f}}, finish.grip, {.sides = 5}));
    }
    if (finish.fine)  // gold caps at both ends of the grip and at the handle's end
        for (float y : {-1.33f, -2.3f, -3.5f})
            m.Append(Cylinder(y < -3 ? 0.07f : 0.16f, y - 0.04f, y + 0.04f, finish.trim, 0.015f, 16)
                         .Transform(Scaling({1, 1, 0.6f})));
    return m.Append(ScalpelBlade(finish));
}

Mesh Ring(glm::vec2 centre, glm::vec2 radii, float thickness, const Material& material) {
    Path ring;
    // The loop includes k = 20, a full turn of 2 pi, so the last point falls on the first and the
    // tube closes.
    for (int k = 0; k <= 20; ++k) {
        const float a = float(k) * kPi / 10;
        ring.push_back({centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a), 0, thickness});
    }
    return Tube(ring, material, {.sides = 7});
}

}  // namespace

// Both finishes come back in one tool, and their order matters: the recipe takes element 0 as the
// basic scalpel and element 1 as the fine one.
Tool Scalpel() { return {Fixed("Knife", ScalpelModel(BasicFinish())), Fixed("LowKnife", ScalpelModel(FineFinish()))}; }

Tool Syringe(const Finish& finish) {
    Mesh needle = Lathe({{0, 0}, {0.016f, -0.08f}, {0.016f, -0.8f}}, Steel(), 8);
    needle.Append(Turned({{0.09f, -1.05f}, {0.08f, -0.95f}, {0.05f, -0.78f}, {0, -0.75f}}, finish.accent));
    Mesh barrel = RoundedBox({0, -2.85f, 0}, {0.46f, 0.045f, 0.26f}, 0.044f, finish.fine ? finish.trim : finish.body);
    for (int k = 0; k < 9; ++k) {
        Path mark;
        for (int j = 0; j < 5; ++j) {
            // Angle 0 faces the front. Marks with an even k are the long ones, running from 0.1 to
            // -0.86 radians, and the odd ones stop at -0.46.
            const float a = 0.1f - float(j) * (k % 2 ? 0.14f : 0.24f);
            mark.push_back({0.25f * std::sin(a), -1.28f - float(k) * 0.16f, 0.25f * std::cos(a), 0.011f});
        }
        barrel.Append(Tube(mark, finish.fine ? finish.trim : Cloth(0x1d3448), {.sides = 5}));
    }
    barrel.Append(Lathe({{0.25f, -2.85f}, {0.25f, -1.2f}, {0.245f, -1.13f}, {0.2f, -1.07f}, {0.08f, -1.02f}},
                        Glass(0xd8f0ff, 0.22f)));
    // The rubber stopper rides on the plunger, pushing the liquid ahead of it.
    Mesh plunger = Cylinder(0.215f, -2.16f, -2, Plastic(0x2b3440), 0.03f);
    plunger.Append(Cylinder(0.07f, -3.5f, -2.1f, finish.body));
    plunger.Append(RoundedBox({0, -2.84f, 0}, {0.14f, 0.69f, 0.02f}, 0.018f, finish.body));
    plunger.Append(Cylinder(0.27f, -3.6f, -3.5f, finish.fine ? finish.trim : Plastic(0x3d8fe0), 0.04f));
    // The liquid's lower end and the stopper's top are both at y = -2, so the column rests on the
    // stopper. A change to one needs the same change in the other.
    return {Fixed("Needle", std::move(needle)), Fixed("Barrel", std::move(barrel)),
            Fixed("Liquid", Cylinder(0.2f, -2, -1.12f, finish.liquid, 0.06f)), Fixed("Plunger", std::move(plunger))};
}

// The shop's finer pair is slimmer and brighter, with rings coated in the finish's colour and gold at the hinge.
Tool Forceps(const Finish& finish, bool swab) {
    Tool tool;
    const Material rings = finish.fine ? finish.accent : Steel(0xffcf60);
    const float slim = finish.fine ? 0.8f : 1.0f;
    // The halves cross at the hinge: for s = 1 the tip is at x = -0.17 and the finger ring at
    // positive x, hence the name JawLeft. The tips are modelled open, 1.15 from the hinge, so a
    // turn of about 8.4 degrees brings each to the middle. The small z offsets set one half before
    // the other where they cross.
    for (float s : {-1.0f, 1.0f}) {
        Mesh jaw = Tube(Smoothed({{-0.17f * s, 0, 0, 0.022f * slim},
                                  {-0.15f * s, -0.35f, 0, 0.045f * slim},
                                  {-0.06f * s, -0.85f, 0.02f * s, 0.065f * slim},
                                  {0, -1.15f, 0.03f * s, 0.085f},
                                  {0.09f * s, -1.6f, 0.02f * s, 0.058f * slim},
                                  {0.2f * s, -2.4f, 0, 0.052f * slim},
                                  {0.24f * s, -2.95f, 0, 0.055f * slim}},
                                 4),
                        finish.fine ? Steel(0xf4f8fc) : Steel(), {.sides = 8, .flatten = 0.8f});
        // The ring meets the end of the shaft at x = 0.24, y = -2.95: at that x its upper curve is
        // at -3.25 + 0.3 * 0.866, about -2.99.
        jaw.Append(Ring({0.36f * s, -3.25f}, {0.24f, 0.3f}, finish.fine ? 0.07f : 0.058f, rings));
        // The two catches reach past the middle, to x = -0.05 and 0.05, so they overlap. The 0.03
        // * s puts one at y = -2.71 and the other at -2.65, one along the other's edge.
        jaw.Append(RoundedBox({0.09f * s, -2.68f - 0.03f * s, 0}, {0.14f, 0.035f, 0.025f}, 0.02f, Steel()));
        for (int k = 0; k < 5; ++k)
            jaw.Append(Ball({-s * (0.135f - float(k * k) * 0.0022f), -0.1f - float(k) * 0.09f, 0},
                            {0.03f, 0.022f, 0.025f}, Steel(), 4));
        // One hinge cap serves both halves. It sits on the pivot, so it stays in place when its
        // jaw turns about z.
        if (s > 0)
            jaw.Append(Ball({0, -1.15f, 0.09f}, {0.055f, 0.055f, 0.03f}, finish.fine ? finish.trim : Steel(0x7b8792)));
        // Each jaw turns about the hinge.
        tool.push_back(Turning(s > 0 ? "JawLeft" : "JawRight", std::move(jaw), {0, -1.15f, 0}));
    }
    if (swab) {
        // The noise roughens an ellipsoid, and the bounds leave about 0.1 around it for that; a
        // larger ball needs larger bounds. The two cottons differ in colour alone and fill the
        // same space.
        const auto cotton = [](int rgb) {
            return Sculpt("",
                          [](glm::vec3 p) {
                              return Ellipsoid(p, {0, -0.02f, 0}, {0.2f, 0.28f, 0.2f}) + 0.02f * ValueNoise(p * 18.0f);
                          },
                          Flat(Cloth(rgb)),
                          {.bounds = {{-0.3f, -0.4f, -0.3f}, {0.3f, 0.35f, 0.3f}},
                           .cell = 0.025f,
                           .triangles = 360,
                           .normalStep = 0.5f,
                           .splitRounds = 1});
        };
        tool.push_back(Fixed("Cotton", cotton(0xffffff)));
        tool.push_back(Fixed("CottonTinted", cotton(finish.fine ? 0xd9c4ff : 0xffd37a)));
    }
    return tool;
}

Mesh ForcepsTray() {
    Mesh tray = Turned({{0, 0},
                        {0.9f, 0},
                        {1.2f, 0.12f},
                        {1.4f, 0.34f},
                        {1.46f, 0.38f},
                        {1.4f, 0.4f},
                        {1.3f, 0.34f},
                        {1.1f, 0.16f},
                        {0.8f, 0.08f},
                        {0, 0.08f}},
                       Steel(0xf0f5fa), 24);
    // The rotation acts first and turns the tray's opening to +z, so the scale then widens x and
    // makes the depth shallower. The recipe adds the tray as an extra, without the turn to the
    // camera or the baked light, and lists it by the name given here.
    tray.Transform(Scaling({1.3f, 1, 0.8f}) * RotationX(90));
    return Named("Tray", std::move(tray));
}

Tool Spray(const Finish& finish) {
    const Material bottle = finish.fine ? finish.accent : Plastic(0x27b5d8);
    const Material band = finish.fine ? finish.trim : Plastic(0x1b5f9c);
    Mesh body = Turned({{0, -3.6f},
                        {0.4f, -3.58f},
                        {0.5f, -3.42f},
                        {0.5f, -3.1f},
                        {0.5f, -2.2f},
                        {0.5f, -1.8f},
                        {0.42f, -1.45f},
                        {0.2f, -1.2f},
                        {0.17f, -1}},
                       bottle);
    body.Append(Cylinder(0.512f, -3.1f, -2, Plastic(0xf8fbff), 0.012f, 22));
    body.Append(Cylinder(0.518f, -3.12f, -3.03f, band, 0.01f, 22));
    body.Append(Cylinder(0.518f, -2.06f, -1.98f, band, 0.01f, 22));
    // A drop on the label.
    Mesh drop = Grid(
        6, 24,
        [](float u, float v) {
            // The sine closes the drop at both ends, and the power term narrows the end near t = 0
            // to a point at y = -2.2, leaving the other round. As x stays within 0.27, the root
            // that wraps it round a radius of 0.525 is never of a negative number. That radius
            // lies just outside the label and its bands.
            const float t = v * kPi, x = (u * 2 - 1) * 0.27f * std::sin(t) * std::pow(std::abs(std::sin(t / 2)), 1.3f);
            return glm::vec3(x, -2.54f + 0.34f * std::cos(t), std::sqrt(0.525f * 0.525f - x * x));
        },
        bottle);
    for (Vertex& v : drop.vertices) v.normal = glm::normalize(glm::vec3(v.position.x, 0, v.position.z));
    body.Append(drop.FaceAlongNormals());
    body.Append(Cylinder(0.24f, -1.2f, -0.9f, finish.fine ? finish.trim : Steel(), 0.03f));
    const Material white = finish.fine ? finish.body : Plastic(0xf4f7fa);
    Mesh head = Sculpt("",
                       [](glm::vec3 p) {
                           return SmoothUnion(Capsule(p, {-0.25f, -0.5f, 0}, {0.35f, -0.42f, 0}, 0.22f, 0.15f),
                                              Capsule(p, {0, -0.9f, 0}, {-0.05f, -0.55f, 0}, 0.18f, 0.2f), 0.15f);
                       },
                       Flat(white),
                       {.bounds = {{-0.7f, -1.3f, -0.4f}, {0.8f, 0, 0.4f}},
                        .cell = 0.02f,
                        .triangles = 500,
                        .normalStep = 0.4f,
                        .splitRounds = 1});
    head.Append(
        Cylinder(0.14f, 0, 0.2f, finish.accent, 0.04f).Transform(Translation({0.42f, -0.41f, 0}) * RotationZ(-83)));
    Mesh trigger =
        Sculpt("",
               [](glm::vec3 p) {
                   return SmoothUnion(Capsule(p, {0.3f, -0.55f, 0}, {0.42f, -0.9f, 0}, 0.08f, 0.07f),
                                      Capsule(p, {0.42f, -0.9f, 0}, {0.58f, -1.12f, 0}, 0.07f, 0.05f), 0.03f);
               },
               Flat(white),
               {.bounds = {{0.1f, -1.3f, -0.2f}, {0.8f, -0.4f, 0.2f}},
                .cell = 0.02f,
                .triangles = 250,
                .normalStep = 0.4f,
                .splitRounds = 1});
    // The nozzle's mouth is the working tip.
    const glm::mat4 toTip = Translation({-0.62f, 0.39f, 0});
    return {Fixed("Bottle", body.Transform(toTip)), Fixed("Head", head.Transform(toTip)),
            Turning("Trigger", trigger.Transform(toTip), glm::vec3(0.3f - 0.62f, -0.5f + 0.39f, 0))};
}

Tool Gauze(const Finish& finish) {
    Mesh pad;
    // The layers lie at z = 0.07, 0.15 and 0.23, turned by -9, 0 and 9 degrees so that their
    // corners fan out. The top one ends at z = 0.27, just under the weave.
    for (int k = 0; k < 3; ++k)
        pad.Append(RoundedBox({0, 0, 0.07f + float(k) * 0.08f}, {0.62f, 0.62f, 0.04f}, 0.04f, Cloth(0xffffff))
                       .Transform(RotationZ(float(k) * 9 - 9)));
    // A woven grid on the top layer, and a coloured thread that marks the gauze as counted.
    for (int k = -3; k <= 3; ++k)
        for (bool across : {false, true}) {
            const float t = float(k) * 0.16f;
            const glm::vec3 a = across ? glm::vec3(-0.58f, t, 0.28f) : glm::vec3(t, -0.58f, 0.28f);
            const glm::vec3 b = across ? glm::vec3(0.58f, t, 0.28f) : glm::vec3(t, 0.58f, 0.28f);
            pad.Append(Tube({{a, 0.008f}, {b, 0.008f}}, Cloth(0xe4ecf2), {.sides = 4}));
        }
    // This thread's top, at z = 0.325, clears the fine finish's ribbon, at 0.32, so it still shows
    // where the two cross.
    pad.Append(Tube({{-0.6f, -0.35f, 0.3f, 0.025f}, {0.6f, -0.35f, 0.3f, 0.025f}},
                    finish.fine ? finish.trim : Cloth(0x3878c8), {.sides = 6}));
    if (finish.fine) pad.Append(RoundedBox({0, 0, 0.3f}, {0.16f, 0.64f, 0.02f}, 0.015f, finish.accent));
    return {Fixed("Pad", std::move(pad))};
}

Tool Hammer() {
    Mesh m = Cylinder(0.075f, -2.2f, -0.4f, Steel(0xf0f5fa));
    m.Append(
        Cylinder(0.27f, -0.4f, 0.4f, Steel(0xf0f5fa), 0.04f).Transform(Translation({0, -0.35f, 0}) * RotationZ(90)));
    // Both faces are made on +y and swung out to opposite ends. They start at 0.36 while the head
    // ends at 0.4, so no gap shows.
    for (float s : {-1.0f, 1.0f})
        m.Append(Cylinder(0.31f, 0.36f, 0.64f, s > 0 ? Plastic(0xff8a3c) : Plastic(0xf4f7fa), 0.08f)
                     .Transform(Translation({0, -0.35f, 0}) * RotationZ(90 * s)));
    for (int k = 0; k < 5; ++k)
        m.Append(Cylinder(0.192f - float(k) * 0.003f, -3.2f + float(k) * 0.22f, -3.14f + float(k) * 0.22f,
                          Plastic(0x1b4a8c), 0.015f, 12));
    m.Append(Cylinder(0.12f, -0.8f, -0.55f, Steel(), 0.04f)).Append(Cylinder(0.15f, -1.95f, -1.8f, Steel(), 0.04f));
    std::vector<glm::vec2> grip = {{0, -3.6f}, {0.15f, -3.57f}, {0.2f, -3.42f}};
    // The profile goes on from the butt towards the head, from y = -3.25 to -2.05, narrowing from
    // 0.185 to 0.161. The dark rings above taper more slowly and stay just proud of it.
    for (int k = 0; k < 9; ++k) grip.push_back({0.185f - float(k) * 0.003f, -3.25f + float(k) * 0.15f});
    grip.push_back({0.1f, -1.93f});
    m.Append(Turned(grip, Plastic(0x2f6fc0)));
    // It strikes with the underside of its head.
    return {Fixed("Hammer", m.Transform(Translation({0, 0.04f, 0})))};
}

}  // namespace art

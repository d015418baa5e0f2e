/*
 * Builds the powered and heavy instruments and the aid items by joining simple solids, lofts,
 * tubes and sculpted fields into named parts. The models have their working end at or near the
 * origin, the body towards -y and the front on +z, and the recipe afterwards lights, turns and
 * scales them. What has to move or be shown by itself is a part of its own, and a pivot is given
 * in the model's own space. Labels and bands are slightly wider than what they cover, since equal
 * surfaces would flicker. The builders take no finish and share just a few colours and two
 * helpers.
 */
#include "art/instruments/machines.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"

namespace art {
namespace {

// These may be set up at program start, in no fixed order against other files' globals. The
// builders that use them should therefore not run during that time; the recipe table stores
// functions and calls them later.
const Material kWhite = Plastic(0xf4f7fa), kOrange = Plastic(0xff8a3c), kTeal = Plastic(0x27b5d8);

// A round bar along the x axis, centred on `centre`.
Mesh BarAlongX(glm::vec3 centre, float radius, float halfLength, const Material& material) {
    // The rotation must act before the translation. The other way round, a bar meant for y = -2.3
    // would swing about the origin to x = 2.3.
    return Cylinder(radius, -halfLength, halfLength, material, 0.02f, 16)
        .Transform(Translation(centre) * RotationZ(90));
}

// Sculpts a field in one material with the settings shared here. The bounds must hold the whole
// shape with some room, and the cell sets how fine a detail survives, so thin shapes need a small
// one.
Mesh Blob(const Field& field, Bounds bounds, const Material& material, float cell = 0.03f, size_t triangles = 500) {
    return Sculpt("", field, Flat(material),
                  {.bounds = bounds,
                   .cell = cell,
                   .triangles = triangles,
                   .longestEdge = 0.6f,
                   .normalStep = 0.45f,
                   .splitRounds = 1});
}

}  // namespace

Tool Laser() {
    Mesh body = Turned({{0.05f, -0.12f}, {0.1f, -0.3f}, {0.16f, -0.7f}, {0.2f, -0.8f}}, Steel(), 20);
    body.Append(Cylinder(0.24f, -3.5f, -0.78f, kWhite, 0.06f));
    body.Append(Cylinder(0.25f, -1.3f, -1.05f, kTeal, 0.03f)).Append(Cylinder(0.25f, -3.1f, -2.95f, kTeal, 0.03f));
    body.Append(Cylinder(0.12f, -3.8f, -3.45f, Plastic(0x3b566b), 0.04f, 12));
    // The lens is slightly wider than the nozzle's mouth, 0.058 against 0.05 at y = -0.12, so it
    // fills the opening and bulges out to y = -0.025.
    Mesh lens = Ball({0, -0.09f, 0}, glm::vec3(0.065f), Glowing(0xff5a6e), 10);
    Mesh button = RoundedBox({0, -1.75f, 0.24f}, {0.09f, 0.22f, 0.05f}, 0.045f, kOrange, 0.2f);
    // The pivot is the button's own centre, so it can be pressed or scaled where it sits.
    return {Fixed("Body", std::move(body)), Fixed("Lens", std::move(lens)),
            Turning("Button", std::move(button), {0, -1.75f, 0.24f})};
}

Tool Drill() {
    // A twist bit: its flutes wind as it goes.
    Mesh bit = Tube({{0, -0.02f, 0, 0.02f}, {0, -0.15f, 0, 0.075f}, {0, -0.8f, 0, 0.085f}, {0, -1.35f, 0, 0.085f}},
                    Steel(0xe6edf4), {.sides = 14, .radiusScale = [](float along, float around) {
                                          return 0.8f + 0.2f * std::sin(around * 2 - along * 16);
                                      }});
    // The flutes darker than the lands, so that the twist shows as it turns.
    bit.Repaint([](glm::vec3 p, glm::vec3) {
        // This repeats the wave of radiusScale from the position alone. The sign of the second
        // term is turned because y falls as the path goes on. Change the winding in both places,
        // or the colours leave the grooves. Above 0.2 the sine covers about 44 % of a turn, which
        // leaves the bright lands a little narrower than the dark flutes.
        const float phase = std::sin(std::atan2(p.z, p.x) * 2 + p.y * 16);
        return Steel(phase > 0.2f ? 0xf2f6fa : 0x8796a4);
    });
    Mesh body = Turned({{0.12f, -1.3f}, {0.2f, -1.35f}, {0.22f, -1.7f}, {0.3f, -1.75f}}, Steel(0x9fb0c0), 18);
    body.Append(Cylinder(0.42f, -3.4f, -1.75f, kWhite, 0.12f));
    body.Append(Cylinder(0.43f, -2.2f, -1.95f, kOrange, 0.04f));
    body.Append(Blob(
        [](glm::vec3 p) {
            return Capsule(p, {0.25f, -2.8f, 0}, {1.35f, -3.5f, 0}, 0.3f, 0.26f);
        },
        {{-0.2f, -4, -0.5f}, {1.8f, -2.3f, 0.5f}}, kOrange, 0.035f, 500));
    Mesh trigger = RoundedBox({0.55f, -2.65f, 0}, {0.16f, 0.09f, 0.12f}, 0.06f, Plastic(0x3b566b), 0.2f);
    // The bit's axis is the y axis through the origin, so it spins there without wobbling. The
    // trigger's pivot is near its inner end, by the body's wall.
    return {Turning("Bit", std::move(bit), {0, 0, 0}), Fixed("Body", std::move(body)),
            Turning("Trigger", std::move(trigger), {0.45f, -2.65f, 0})};
}

Tool PowerSaw() {
    const glm::vec3 hub(0, -0.95f, 0);
    // The disc and its teeth are made lying flat about the y axis, where a turn about y spaces the
    // 28 teeth 12.86 degrees apart. The whole is then stood up to face the front and moved to the
    // hub. The teeth reach 0.99 from the hub at y = -0.95, so the rim passes the origin by 0.04.
    Mesh disc = Cylinder(0.9f, -0.025f, 0.025f, Steel(0xe6edf4), 0.01f, 40);
    disc.Append(Cylinder(0.22f, -0.06f, 0.06f, Steel(0x7b8792), 0.02f, 16));
    for (int k = 0; k < 28; ++k)
        disc.Append(
            Ball({0.92f, 0, 0}, {0.07f, 0.025f, 0.045f}, Steel(0xc8d4e0), 4).Transform(RotationY(float(k) * 360 / 28)));
    disc.Transform(Translation(hub) * RotationX(90));
    // The body is set back to z = -0.28 so that the disc turns in front of it.
    Mesh body = Blob(
        [](glm::vec3 p) {
            return SmoothUnion(RoundBox(p, {0, -1.9f, -0.28f}, {0.42f, 1.0f, 0.22f}, 0.18f),
                               Capsule(p, {0, -2.6f, -0.28f}, {0, -3.7f, -0.28f}, 0.28f, 0.24f), 0.2f);
        },
        {{-0.7f, -4.1f, -0.75f}, {0.7f, -0.7f, 0.2f}}, kOrange, 0.035f, 480);
    // The housing joins body and disc: it spans z = -0.32 to 0.02, which stops just short of the
    // disc's front face at 0.025 and leaves the steel boss in view.
    body.Append(Cylinder(0.3f, -0.17f, 0.17f, kWhite, 0.04f, 16)
                    .Transform(Translation(hub + glm::vec3(0, 0, -0.15f)) * RotationX(90)));
    for (int k = 0; k < 4; ++k)
        body.Append(BarAlongX({0, -3.0f - float(k) * 0.18f, -0.02f}, 0.03f, 0.2f, Plastic(0x3b566b)));
    Mesh trigger = RoundedBox({0, -2.35f, 0.02f}, {0.12f, 0.18f, 0.06f}, 0.05f, Plastic(0x3b566b), 0.2f);
    return {Turning("Disc", std::move(disc), hub), Fixed("Body", std::move(body)),
            Turning("Trigger", std::move(trigger), {0, -2.35f, 0.02f})};
}

// A carpenter's saw stood up like the other instruments: the blade's far end, the working tip, at the origin and
// the handle up the screen. The blade tapers from its heel to its tip, teeth down its right edge; the handle is a
// closed wooden grip with brass bolts through it.
Tool HandSaw() {
    const float heel = -3.05f;
    // Both y and heel are negative, so the ratio runs from 0 at the tip to 1 at the heel, and the
    // blade widens from 0.36 to 0.78.
    const auto backAt = [heel](float y) { return -0.36f - 0.42f * y / heel; };  // the blade's back edge, x < 0
    Path sections;
    // A section is given by its centre and half width. Half of backAt for both puts the right edge
    // at x = 0 throughout, the straight line on which the teeth stand.
    for (float y : {-0.02f, heel / 2, heel}) sections.push_back({backAt(y) / 2, y, -backAt(y) / 2, 0.02f});
    Mesh blade = Loft(sections, Steel(0xe6edf4), 0.25f, 2);
    // Brighter towards the teeth, where the blade is ground.
    blade.Repaint([&](glm::vec3 p, glm::vec3) {
        Material steel = Steel(0xe6edf4);
        steel.colour = glm::mix(Hex(0xaebccb), Hex(0xf2f6fa), SmoothStep(backAt(p.y), 0, p.x));
        return steel;
    });
    Mesh teeth = Grid(
        46, 1,
        [heel](float u, float v) {
            // The count here must equal the grid's 46 columns. Rounding is needed because u * 46
            // can come out just below a whole number, which a plain cast would turn into the
            // column before. Odd columns stand out to x = 0.09 and even ones stay at 0, which
            // makes 23 teeth; the other edge lies at x = -0.03, over the blade. At z = 0.022 the
            // strip is just in front of the blade's face.
            const int k = int(std::round(u * 46));
            const float y = -0.06f + (heel + 0.12f) * u;
            return glm::vec3((1 - v) * (k % 2 ? 0.09f : 0.0f) - v * 0.03f, y, 0.022f);
        },
        Steel(0xc8d4e0));
    for (Vertex& v : teeth.vertices) v.normal = {0, 0, 1};
    blade.Append(teeth.FaceAlongNormals());

    // The grip: a rounded slab with a hole for the fingers, reaching down over the blade's heel.
    const Field grip = [heel](glm::vec3 p) {
        const float slab =
            SmoothUnion(RoundBox(p, {-0.36f, heel - 0.5f, 0}, {0.56f, 0.68f, 0.09f}, 0.09f),
                        Capsule(p, {-0.75f, heel - 1.05f, 0}, {0.05f, heel - 1.1f, 0}, 0.2f, 0.2f), 0.2f);
        // The hole is much deeper in z than the slab, so it goes right through, and the last
        // argument of the subtraction rounds its rim.
        const float hole = RoundBox(p, {-0.33f, heel - 0.62f, 0}, {0.24f, 0.34f, 0.3f}, 0.16f);
        return SmoothSubtraction(slab, hole, 0.06f);
    };
    Mesh handle = Sculpt("", grip,
                         [](glm::vec3 p, glm::vec3) {
                             Material wood = Plastic(0xc48650);
                             wood.colour =
                                 glm::mix(Hex(0x9a5c33), Hex(0xd9a06a), 0.5f + 0.5f * std::sin(p.y * 9 + p.x * 3));
                             return wood;
                         },
                         {.bounds = {{-1.2f, heel - 1.45f, -0.3f}, {0.45f, heel + 0.35f, 0.3f}},
                          .cell = 0.03f,
                          .triangles = 600,
                          .longestEdge = 0.5f,
                          .normalStep = 0.4f,
                          .splitRounds = 1});
    // The bolts are at y = -3, where the blade, which ends at -3.05, still lies inside the grip,
    // so they pass through both.
    for (glm::vec2 bolt : {glm::vec2(-0.62f, heel + 0.05f), glm::vec2(-0.12f, heel + 0.05f)})
        handle.Append(Cylinder(0.06f, -0.12f, 0.12f, Steel(0xffcf60), 0.02f, 10)
                          .Transform(Translation({bolt, 0}) * RotationX(90)));
    return {Fixed("Blade", std::move(blade)), Fixed("Handle", std::move(handle))};
}

Tool Retractor() {
    Tool tool;
    for (float s : {-1.0f, 1.0f}) {
        // A blade: a polished plate, bright down its middle and darker to its edges, narrowing to a tip that
        // hooks outwards, and a sleeve that rides on the bar.
        Mesh blade = Loft(
            {{0, 0.05f, 0.16f, 0.03f}, {0, -0.4f, 0.17f, 0.035f}, {0, -1.6f, 0.17f, 0.035f}, {0, -2.1f, 0.14f, 0.03f}},
            Steel(0xe6edf4), 0.35f, 3);
        // The shading measures from x = 0, the plate's own middle, so it must come before the
        // plate is moved aside. The hook and the sleeve below are already given in their final
        // places and must be added after that move.
        blade.Repaint([](glm::vec3 p, glm::vec3) {
            Material steel = Steel(0xe6edf4);
            steel.colour = glm::mix(Hex(0x8a9aab), Hex(0xf4f8fb), 1 - SmoothStep(0.02f, 0.17f, std::abs(p.x)));
            return steel;
        });
        blade.Transform(Translation({0.3f * s, 0, 0}));
        blade.Append(Tube(Smoothed({{0.3f * s, 0.04f, 0, 0.06f},
                                    {0.36f * s, 0.15f, 0.07f, 0.055f},
                                    {0.52f * s, 0.17f, 0.14f, 0.05f},
                                    {0.64f * s, 0.12f, 0.16f, 0.045f}},
                                   3),
                          Steel(0xd5dee6), {.sides = 8}));
        blade.Append(RoundedBox({0.3f * s, -2.3f, 0}, {0.2f, 0.16f, 0.12f}, 0.06f, Steel(0x9fb0c0), 0.3f));
        // The pivot lies on the blade's own line, so the recipe's table gives the two blades'
        // distance from the middle, 0.3 to either side before scaling.
        tool.push_back(Turning(s < 0 ? "BladeLeft" : "BladeRight", std::move(blade), {0.3f * s, 0, 0}));
    }
    Mesh bar = BarAlongX({0, -2.3f, 0}, 0.06f, 1.5f, Steel());
    // The 14 notches run evenly from x = -1.3 to 1.3, half sunk in the top of the bar. The knobs
    // close its ends at 1.5 on both sides.
    for (int k = 0; k < 14; ++k)
        bar.Append(Ball({-1.3f + float(k) * 0.2f, -2.23f, 0}, {0.03f, 0.04f, 0.05f}, Steel(0x9fb0c0), 4));
    bar.Append(Ball({1.55f, -2.3f, 0}, glm::vec3(0.14f), kOrange, 12))
        .Append(Ball({-1.55f, -2.3f, 0}, glm::vec3(0.14f), kOrange, 12));
    tool.push_back(Fixed("Bar", std::move(bar)));
    return tool;
}

Tool Needle() {
    Path arc;
    for (int k = 0; k <= 16; ++k) {
        const float a = kPi * float(k) / 16;
        // The half ellipse starts at the origin with the point and ends at x = -0.6, where the
        // thread begins. The radius grows over the first four steps, from 0.012 to 0.034 (0.023 at
        // k = 2), and then stays.
        arc.push_back({-0.3f + 0.3f * std::cos(a), -0.3f * std::sin(a) * 0.9f, 0,
                       0.012f + 0.022f * std::min(1.0f, float(k) / 4)});
    }
    Mesh needle = Tube(arc, Steel(0xf0f5fa), {.sides = 8});
    Path thread = Smoothed({{-0.6f, 0, 0, 0.02f},
                            {-0.75f, -0.3f, 0.02f, 0.02f},
                            {-0.5f, -0.9f, 0.04f, 0.02f},
                            {-0.9f, -1.6f, 0.04f, 0.02f},
                            {-0.7f, -2.4f, 0.04f, 0.02f}},
                           8);
    Mesh holder;
    for (float s : {-1.0f, 1.0f}) {
        // The arms close on the needle at the lowest point of its arc, x = -0.3 and y = -0.27, so
        // moving the arc means moving the holder too.
        holder.Append(Tube(Smoothed({{-0.3f + 0.02f * s, -0.25f, 0.03f, 0.035f},
                                     {-0.3f + 0.05f * s, -0.9f, 0.03f, 0.05f},
                                     {-0.3f + 0.2f * s, -2.2f, 0.03f, 0.045f}},
                                    5),
                           Steel(), {.sides = 8, .flatten = 0.8f}));
        Path ring;
        // 24 steps of 15 degrees, with the first point repeated at the end to close the ring.
        for (int k = 0; k <= 24; ++k) {
            const float a = float(k) * kPi / 12;
            ring.push_back({-0.3f + 0.38f * s + 0.2f * std::cos(a), -2.45f + 0.25f * std::sin(a), 0.03f, 0.05f});
        }
        holder.Append(Tube(ring, Steel(0xffcf60), {.sides = 8}));
    }
    return {Fixed("Needle", std::move(needle)), Fixed("Thread", Tube(thread, Plastic(0x8560cf), {.sides = 6})),
            Fixed("Holder", std::move(holder))};
}

Tool Paddles() {
    Tool tool;
    Mesh cable;
    for (float s : {-1.0f, 1.0f}) {
        const float x = 1.0f * s;
        // The metal plate is 0.07 thick to either side of y = -0.07, so its contact face lies at y
        // = 0. The pivot below is the middle of that face, and the origin is halfway between the
        // paddles.
        Mesh paddle = RoundedBox({x, -0.07f, 0}, {0.55f, 0.07f, 0.4f}, 0.05f, Steel(0xd5dee6), 0.5f);
        paddle.Append(RoundedBox({x, -0.22f, 0}, {0.5f, 0.1f, 0.35f}, 0.08f, Plastic(0xee5350), 0.5f));
        paddle.Append(Blob(
            [x](glm::vec3 p) {
                return Capsule(p, {x, -0.35f, 0}, {x, -1.5f, 0}, 0.2f, 0.17f);
            },
            {{x - 0.4f, -1.8f, -0.4f}, {x + 0.4f, -0.1f, 0.4f}}, Plastic(0x26323f), 0.035f, 400));
        paddle.Append(Ball({x, -1.0f, 0.17f}, {0.08f, 0.12f, 0.05f}, Plastic(0xffd23c), 8));
        tool.push_back(Turning(s < 0 ? "PaddleLeft" : "PaddleRight", std::move(paddle), {x, 0, 0}));
        // The cable starts inside the handle, which ends at about y = -1.67, and its two halves
        // meet at one point at the back. It is one fixed part, so it does not follow a paddle that
        // moves.
        cable.Append(Tube(Smoothed({{x, -1.6f, 0, 0.05f},
                                    {x * 1.1f, -2.2f, -0.1f, 0.05f},
                                    {x * 0.5f, -2.8f, -0.2f, 0.05f},
                                    {0, -3.4f, -0.3f, 0.05f}},
                                   6),
                          Plastic(0x3b566b), {.sides = 6}));
    }
    tool.push_back(Fixed("Cable", std::move(cable)));
    return tool;
}

Tool BloodBag() {
    const Field bag = [](glm::vec3 p) {
        // The half depth shrinks with the square of the distance from the middle, which makes a
        // pillow: 0.26 at y = -1.6 and 0.19 at y = -2.45. It stays positive within the bounds used
        // below, down to 0.09 at y = -0.3; much taller bounds would make it negative.
        return SmoothUnion(RoundBox(p, {0, -1.6f, 0}, {0.62f, 0.85f, 0.26f - 0.1f * (p.y + 1.6f) * (p.y + 1.6f)}, 0.2f),
                           Capsule(p, {0, -0.8f, 0}, {0, -0.5f, 0}, 0.2f, 0.1f), 0.2f);
    };
    Material blood = Plastic(0xd8283c);
    blood.glow = 0.15f;
    // Adding 0.04 draws the surface inwards, so the blood lies inside the film and not in the same
    // surface. The second field keeps what is above y = -1.15: at y = -1 it gives -0.15, inside,
    // and at y = -2 it gives 0.85, outside. That end is the lowest once the model is turned.
    Mesh fill = Blob([&](glm::vec3 p) { return SmoothIntersection(bag(p) + 0.04f, -1.15f - p.y, 0.03f); },
                     {{-0.9f, -2.8f, -0.5f}, {0.9f, -0.3f, 0.5f}}, blood, 0.03f, 500);
    fill.Append(Blob(bag, {{-0.9f, -2.8f, -0.5f}, {0.9f, -0.3f, 0.5f}}, Glass(0xffeef0, 0.35f), 0.03f, 600));
    fill.Append(RoundedBox({0, -1.8f, 0.27f}, {0.33f, 0.3f, 0.015f}, 0.015f, Cloth(0xffffff), 0.3f));
    // A heart on the label, the game's own mark.
    for (float s : {-1.0f, 1.0f})
        fill.Append(Ball({0.065f * s, -1.8f, 0.29f}, {0.085f, 0.085f, 0.015f}, Cloth(0xee5350), 12));
    fill.Append(RoundedBox({0, 0, 0}, {0.1f, 0.1f, 0.015f}, 0.01f, Cloth(0xee5350))
                    .Transform(Translation({0, -1.71f, 0.29f}) * RotationZ(45)));
    fill.Append(RoundedBox({0, -2.55f, 0}, {0.56f, 0.12f, 0.03f}, 0.03f, Plastic(0xe2f1f8), 0.3f));
    Mesh line = Cylinder(0.1f, -0.5f, -0.3f, kOrange, 0.03f, 12);
    // The tube starts at the end of the port and runs to the origin, so its free end is the
    // working tip.
    line.Append(Tube(Smoothed({{0, -0.3f, 0, 0.04f}, {0.1f, -0.15f, 0, 0.04f}, {0, 0, 0, 0.035f}}, 4),
                     Plastic(0xcdeefb), {.sides = 6}));
    return {Fixed("Bag", std::move(fill)), Fixed("Line", std::move(line))};
}

Tool AdrenalinePen() {
    Mesh pen = Cylinder(0.2f, -2.6f, -0.25f, Plastic(0xffc83c), 0.08f);
    pen.Append(Cylinder(0.205f, -1.9f, -1.1f, kWhite, 0.02f));
    pen.Append(Cylinder(0.12f, -0.25f, -0.02f, kOrange, 0.04f, 16));
    for (int k = 0; k < 3; ++k)
        pen.Append(Cylinder(0.208f, -1.65f + float(k) * 0.18f, -1.6f + float(k) * 0.18f, Plastic(0xee5350), 0.01f));
    // The cap is on the end away from the tip and overlaps the pen by 0.05. As a part of its own
    // it can be taken off.
    return {Fixed("Pen", std::move(pen)), Fixed("Cap", Cylinder(0.22f, -3.0f, -2.55f, Plastic(0x3d8fe0), 0.08f))};
}

Tool SuperStyptic() {
    Mesh can = Turned(
        {{0, -3.1f}, {0.42f, -3.08f}, {0.46f, -2.95f}, {0.46f, -1.1f}, {0.4f, -0.85f}, {0.2f, -0.72f}, {0.15f, -0.65f}},
        Steel(0xffcf60), 20);
    can.Append(Cylinder(0.49f, -2.4f, -1.5f, Plastic(0xfbf6ff), 0.01f, 20));
    can.Append(Cylinder(0.495f, -2.45f, -2.38f, Plastic(0x8560cf), 0.01f, 20))
        .Append(Cylinder(0.495f, -1.52f, -1.45f, Plastic(0x8560cf), 0.01f, 20));
    // The can's profile ends in an open neck of radius 0.15 at y = -0.65; the cap starts just
    // below that and is wider, so it covers the opening. Its nozzle ends at the origin.
    Mesh cap = Cylinder(0.2f, -0.66f, -0.2f, Plastic(0xee5350), 0.06f, 18);
    cap.Append(Cylinder(0.06f, -0.2f, 0, Plastic(0xee5350), 0.02f, 10));
    return {Fixed("Can", std::move(can)), Fixed("Cap", std::move(cap))};
}

}  // namespace art

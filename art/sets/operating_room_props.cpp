/*
 * Builds the heart monitor on its cart and the drip stand as lists of named meshes in the room
 * frame. The monitor's body, screen and traces are modelled upright in one local frame and moved
 * by the same kMonitorPose as their last step, which keeps their thin layers in order; the cart is
 * placed in room coordinates directly. The traces of all the heart states lie in a single mesh and
 * are told apart by a tag in u. The bag and its fluid share kBagPose in the same way, and the
 * stand and the line take their meeting points with the bag from that pose.
 */
#include "art/sets/operating_room_props.h"

#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/modelling/sculpt.h"
#include "art/patients/drip_tape.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// The monitor stands on its cart at the head end, turned up towards the surgeon.
const glm::mat4 kMonitorPose =
    Translation({-2.85f, 10.5f, -0.35f}) * RotationZ(3) * RotationX(40) * RotationY(7) * Scaling(glm::vec3(0.94f));

// The drip bag hangs beside the pillow, leaning towards the camera.
const glm::mat4 kBagPose = Translation({2.85f, 10, 0.1f}) * RotationZ(5) * RotationX(42);

// An ECG beat and a pulse wave, as heights over the share of the screen's width.
float Beat(float u) {
    // The five terms follow the P, Q, R, S and T waves of an ECG: small rise, dip, tall spike at u
    // 0.43, dip, low rise.
    return 0.07f * Bump(u - 0.2f, 0.05f) - 0.1f * Bump(u - 0.37f, 0.02f) + 0.5f * Bump(u - 0.43f, 0.025f) -
           0.22f * Bump(u - 0.5f, 0.022f) + 0.12f * Bump(u - 0.72f, 0.07f);
}
// Like Beat, this is repeated by wrapping u, so any height left at u 0 or 1 would show as a step
// between one wave and the next.
float Pulse(float u) { return 0.32f * Bump(u - 0.4f, 0.15f) + 0.12f * Bump(u - 0.72f, 0.12f); }

// The screen's traces for one state of the heart, tagged in u for the monitor's shader: 0 a healthy beat, 1 a weak
// one, 2 a heart that has stopped.
struct HeartState {
    float tag, beat;  // the state's tag, and the beat's height against a healthy one
    int beatColour, pulseColour;
    // Decimal digits only, because Digits uses each character as an index.
    const char *rate, *oxygen;
};

Mesh Tagged(Mesh mesh, float tag) {
    // This replaces both texture coordinates of each vertex, so a mesh has to be tagged before
    // parts with another tag are appended to it.
    for (Vertex& v : mesh.vertices) v.uv = {tag, 0};
    return mesh;
}

Mesh StateTraces(const HeartState& state) {
    Path beat, pulse;
    // A weak beat has less to draw, a stopped heart straight lines.
    const int steps = state.beat >= 1 ? 140 : state.beat > 0 ? 70 : 1;
    for (int k = 0; k <= steps; ++k) {
        // About 2.35 beats fit across the trace: at t 0.5, t * 2.35 is 1.175 and u wraps to 0.175.
        // Time runs from x 1.45 down to -0.55, since the viewer's right is -x.
        const float t = float(k) / float(steps), u = std::fmod(t * 2.35f, 1.0f);
        beat.push_back({1.45f - t * 2, 0.4f + state.beat * Beat(u), 0.16f, 0.026f});
        // The pulse takes every second point. With a single step that rule would keep only k 0,
        // and Ribbon needs two distinct points to find a direction, so the end point is let
        // through as well.
        if (k % 2 == 0 || steps == 1) pulse.push_back({1.45f - t * 2, -0.52f + state.beat * Pulse(u), 0.16f, 0.022f});
    }
    const Material beatInk = Glowing(state.beatColour), pulseInk = Glowing(state.pulseColour);
    Mesh traces = Ribbon(beat, beatInk);
    traces.Append(Ribbon(pulse, pulseInk));
    Mesh rate = Digits(state.rate, beatInk), oxygen = Digits(state.oxygen, pulseInk);
    // The negative x scale mirrors the digits, which Digits lays out towards +x, so that they read
    // correctly for a viewer whose right is -x.
    traces.Append(rate.Transform(Translation({-0.78f, 0.25f, 0.16f}) * Scaling({-0.23f, 0.23f, 0.1f})));
    traces.Append(oxygen.Transform(Translation({-0.86f, -0.52f, 0.16f}) * Scaling({-0.18f, 0.18f, 0.1f})));
    return Tagged(std::move(traces), state.tag);
}

// Every state's traces over the grid, which every state shows (tag 3).
Mesh MonitorTraces() {
    // The layers are stacked by small steps in local z: the dark surround ends at 0.13, the screen
    // is at 0.138, the grid at 0.148 and the traces at 0.16. Closing these gaps would let one
    // layer cut into another.
    const Material grid = Glowing(0x14394a);
    Mesh traces;
    for (int k = 0; k < 9; ++k)
        traces.Append(Ribbon(
            {{1.45f - float(k) * 0.25f, -0.68f, 0.148f, 0.008f}, {1.45f - float(k) * 0.25f, 0.96f, 0.148f, 0.008f}},
            grid));
    for (int k = 0; k < 7; ++k)
        traces.Append(Ribbon(
            {{1.5f, -0.62f + float(k) * 0.25f, 0.148f, 0.008f}, {-0.58f, -0.62f + float(k) * 0.25f, 0.148f, 0.008f}},
            grid));
    // The grid gets its tag before the states are appended; tagging afterwards would overwrite
    // theirs.
    traces = Tagged(std::move(traces), 3);
    for (const HeartState& state :
         {HeartState{0, 1, 0x5cff9a, 0x52d2ff, "72", "98"}, HeartState{1, 0.4f, 0xffc83c, 0xffc83c, "41", "84"},
          HeartState{2, 0, 0xff5a5a, 0xff5a5a, "0", "0"}})
        traces.Append(StateTraces(state));
    return Named("MonitorTraces", std::move(traces.Transform(kMonitorPose)));
}

Mesh MonitorBody() {
    Mesh body = RoundedBox({0, 0, -0.4f}, {1.85f, 1.3f, 0.5f}, 0.28f, Plastic(0xeef3f6));
    body.Append(Block({0, 0.14f, 0.08f}, {1.66f, 0.98f, 0.05f}, 0.04f, Plastic(0x24384a)));
    const int buttons[] = {0xff6b5e, 0xffc83c, 0x3ccf8e};
    for (int k = 0; k < 3; ++k)
        body.Append(Block({1.3f - float(k) * 0.42f, -1.05f, 0.1f}, {0.15f, 0.08f, 0.05f}, 0.04f, Plastic(buttons[k])));
    Mesh knob = Cylinder(0.15f, 0, 0.22f, Plastic(0x3b566b), 0.04f, 12);
    // The knob is modelled along y and turned to point along +z. It reaches z 0.22, which is 0.12
    // in front of the body's face at 0.1.
    body.Append(knob.Transform(Translation({-1.3f, -1.05f, 0}) * RotationX(90)));
    return Named("Monitor", std::move(body.Transform(kMonitorPose)));
}

Mesh MonitorScreenMesh() {
    const glm::vec2 low(-1.57f, -0.75f), high(1.57f, 1.03f);
    Mesh screen = Grid(
        4, 2, [&](float u, float v) { return glm::vec3(glm::mix(low, high, glm::vec2(u, v)), 0.138f); },
        Glowing(0x0a1c2a));
    // Passing the corners with x swapped makes u run against x: x 1.57 gives 0 and x -1.57 gives
    // 1. The mapping reads the vertex positions, so it must come before the pose is applied.
    MapScreen(screen, {high.x, low.y}, {low.x, high.y});  // the camera looks at it from +z: its right is -x
    return Named("MonitorScreen", std::move(screen.Transform(kMonitorPose)));
}

Mesh MonitorCart() {
    Mesh cart = Block({-3.2f, 11.1f, -4.7f}, {1.75f, 1.5f, 3}, 0.25f, Plastic(0x9fc0d6));
    cart.Append(Block({-3.2f, 11.1f, -1.7f}, {1.9f, 1.65f, 0.12f}, 0.1f, Plastic(0xe4edf2)));
    for (int k = 0; k < 3; ++k) {
        // The cart's front face is at y 9.6, so each drawer front stands out from it by 0.08. The
        // drawers are 1.24 high at a spacing of 1.5, which leaves 0.26 between them.
        cart.Append(Block({-3.2f, 9.6f, -2.7f - float(k) * 1.5f}, {1.5f, 0.08f, 0.62f}, 0.06f, Plastic(0x4f94cf)));
        cart.Append(Block({-3.2f, 9.47f, -2.6f - float(k) * 1.5f}, {0.5f, 0.07f, 0.07f}, 0.05f, Steel()));
    }
    return Named("MonitorCart", std::move(cart));
}

float BagShape(glm::vec3 p) {
    // A distance field, negative inside. The half depth shrinks with y, from 0.26 at the middle to
    // about 0.19 at y 0.85, so the bag bulges; the capsule adds a tapering neck that ends at y
    // -1.15.
    return SmoothUnion(RoundBox(p, glm::vec3(0), {0.62f, 0.85f, 0.26f - 0.1f * p.y * p.y}, 0.2f),
                       Capsule(p, {0, -0.7f, 0}, {0, -1.05f, 0}, 0.2f, 0.1f), 0.2f);
}

}  // namespace

std::vector<Mesh> HeartMonitor() { return {MonitorBody(), MonitorScreenMesh(), MonitorTraces(), MonitorCart()}; }

// The middle of the rectangle in MonitorScreenMesh, (-0.75 + 1.03) / 2 = 0.14, at the screen's
// depth. It has to follow any change to those corners.
glm::vec3 MonitorScreenCentre() { return TransformPoint(kMonitorPose, {0, 0.14f, 0.138f}); }

std::vector<Mesh> DripStand() {
    // The bounds have to enclose the whole of BagShape, neck included. The fluid and the shell
    // copy these options and differ in their triangle counts.
    const SculptOptions bagOptions{
        .bounds = {{-0.9f, -1.3f, -0.5f}, {0.9f, 1.1f, 0.5f}}, .cell = 0.04f, .splitRounds = 1};
    Material liquid = Plastic(0x6fd0f5);
    liquid.glow = 0.25f;
    SculptOptions fluidOptions = bagOptions;
    fluidOptions.triangles = 280;
    // Adding 0.04 to the distance shrinks the bag's shape so the fluid stays inside the shell, and
    // the cut at y 0.42 makes its surface. That cut is in the bag's frame, so the surface leans
    // with the bag.
    Mesh fluid = Sculpt(
        "DripFluid", [](glm::vec3 p) { return SmoothIntersection(BagShape(p) + 0.04f, p.y - 0.42f, 0.03f); },
        Flat(liquid), fluidOptions);
    fluid.Append(Block({0, -0.15f, 0.26f}, {0.33f, 0.3f, 0.015f}, 0.012f, Cloth(0xffffff)));
    // The last line of print is shorter but shifted by 0.07, so it starts level with the others on
    // the +x side: 0.07 + 0.16 = 0.23.
    for (int k = 0; k < 3; ++k)
        fluid.Append(Panel({k == 2 ? 0.07f : 0, -float(k) * 0.15f, 0.28f}, {0, 0, 1}, {0, 1, 0},
                           {k == 2 ? 0.16f : 0.23f, k ? 0.018f : 0.04f}, Cloth(k ? 0x7d93a8 : 0x2f6fc0)));
    fluid.Append(Block({0, 0.92f, 0}, {0.56f, 0.12f, 0.03f}, 0.025f, Plastic(0xe2f1f8)));
    Mesh cap = Cylinder(0.12f, -1.25f, -1.08f, Plastic(0xff8a3c), 0.02f, 10);
    fluid.Append(cap);
    fluid.Append(Cylinder(0.1f, -1.65f, -1.25f, Plastic(0xcdeefb), 0.03f, 10));
    fluid.Transform(kBagPose);
    SculptOptions shellOptions = bagOptions;
    shellOptions.triangles = 400;
    Mesh bag = Sculpt("DripBag", BagShape, Flat(Glass(0xe6f6ff, 0.35f)), shellOptions);
    bag.Transform(kBagPose);

    // Both points come from kBagPose, so the stand's tip and the line's start follow the bag when
    // the pose changes. The outlet is the lower end of the tube at local y -1.65.
    const glm::vec3 hook = TransformPoint(kBagPose, {0, 0.95f, 0}), outlet = TransformPoint(kBagPose, {0, -1.65f, 0});
    const Material steel = Steel();
    Mesh stand = Tube(Smoothed({{4.4f, 11.2f, -7.7f, 0.1f},
                                {4.4f, 11.2f, -3, 0.09f},
                                {4.4f, 11.2f, -0.2f, 0.08f},
                                {4.15f, 11.15f, 0.65f, 0.07f},
                                {3.3f, 10.95f, 1.0f, 0.055f},
                                {hook, 0.04f}},
                               3),
                      steel, {.sides = 6});
    const glm::vec3 foot(4.4f, 11.2f, -7.5f);
    for (int k = 0; k < 5; ++k) {
        // 1.2566 is a fifth of a full turn in radians. The castors are centred at z -7.5 - 0.28 =
        // -7.78 with radius 0.22, so they touch the floor at -8.
        const float angle = float(k) * 1.2566f + 0.4f;
        const glm::vec3 out(std::cos(angle), std::sin(angle), 0);
        stand.Append(Rod(foot, foot + out * 1.5f - glm::vec3(0, 0, 0.1f), 0.13f, Plastic(0xe4edf2), 6));
        stand.Append(Ball(foot + out * 1.5f - glm::vec3(0, 0, 0.28f), glm::vec3(0.22f), Plastic(0x2b3f52), 6));
    }
    Mesh line = Tube(Smoothed({{outlet, 0.04f},
                               {2.9f, 8.1f, -0.6f, 0.04f},
                               {3.3f, 6.2f, -0.55f, 0.04f},
                               {3.4f, 3.6f, -0.6f, 0.04f},
                               {3.45f, 1.7f, -0.6f, 0.04f},
                               {3.4f, 1.05f, -0.9f, 0.04f},
                               {3.0f, 0.9f, -0.92f, 0.04f},
                               {kDripLineEnd, 0.04f}},
                              5),
                     Plastic(0xcdeefb), {.sides = 6});
    return {Named("DripStand", std::move(stand)), std::move(bag), std::move(fluid), Named("DripLine", std::move(line))};
}

}  // namespace art::sets

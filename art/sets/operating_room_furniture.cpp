// The trays, the trolley, the cabinets, the lamp, the door, the floor and the walls of the operating room.
#include "art/modelling/builders.h"
#include "art/modelling/scalar.h"
#include "art/sets/operating_room_props.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

// Forceps with their tips at the origin and rings along -y.
Mesh Forceps() {
    Mesh forceps;
    // The two halves mirror each other and cross: each starts at x -0.17 * s, passes x 0 at y
    // -1.15 and ends at 0.24 * s, by its own ring. The 0.03 * s in z sets them at slightly
    // different depths where they meet. The fourth number of a path point is the tube's radius
    // there.
    for (float s : {-1.0f, 1.0f}) {
        forceps.Append(Tube(Smoothed({{-0.17f * s, 0, 0, 0.022f},
                                      {-0.06f * s, -0.85f, 0.02f * s, 0.065f},
                                      {0, -1.15f, 0.03f * s, 0.085f},
                                      {0.2f * s, -2.4f, 0, 0.052f},
                                      {0.24f * s, -2.95f, 0, 0.055f}},
                                     2),
                            Steel(), {.sides = 5}));
        Path ring;
        for (int k = 0; k <= 12; ++k) {
            const float a = float(k) * kPi / 6;
            ring.push_back({0.36f * s + 0.24f * std::cos(a), -3.25f + 0.3f * std::sin(a), 0, 0.058f});
        }
        forceps.Append(Tube(ring, Steel(0xffcf60), {.sides = 5}));
    }
    return forceps;
}

// A syringe with its needle's tip at the origin and the plunger along -y.
Mesh Syringe() {
    Material liquid = Plastic(0x35d0a0);
    liquid.glow = 0.3f;
    // Cylinder takes the lower y first, so both numbers grow more negative away from the needle.
    // The plunger's rod begins at -2.1, inside the stopper that ends at -2.16, which leaves no gap
    // between them.
    Mesh syringe = Rod({0, 0, 0}, {0, -0.8f, 0}, 0.018f, Steel(), 4);
    syringe.Append(Cylinder(0.08f, -1.05f, -0.78f, Plastic(0xff8a3c), 0.02f, 8));
    syringe.Append(Cylinder(0.22f, -2.0f, -1.08f, liquid, 0.06f, 10));
    syringe.Append(Cylinder(0.23f, -2.16f, -2.0f, Plastic(0x2b3440), 0.03f, 10));
    syringe.Append(Cylinder(0.07f, -3.5f, -2.1f, Plastic(0xf4f7fa), 0.02f, 8));
    syringe.Append(Cylinder(0.27f, -3.6f, -3.5f, Plastic(0x3d8fe0), 0.03f, 10));
    syringe.Append(Block({0, -2.85f, 0}, {0.46f, 0.045f, 0.26f}, 0.04f, Plastic(0xf4f7fa)));
    return syringe;
}

// Gauze, a bowl of cotton balls and a brown bottle.
Mesh Dressings() {
    Mesh dressings;
    for (int k = 0; k < 3; ++k) {
        Mesh gauze = Block(glm::vec3(0), {0.33f, 0.33f, 0.04f}, 0.03f, Cloth(0xffffff));
        // The sheets turn by -8, 6 and 20 degrees about their own centres, because the rotation
        // acts before the translation. They rise in steps of 0.07 and are 0.08 thick, so the pile
        // stays closed.
        dressings.Append(
            gauze.Transform(Translation({0.3f, -0.65f, 0.07f + float(k) * 0.07f}) * RotationZ(float(k) * 14 - 8)));
    }
    // The profile runs out along the underside, over the lip at radius 0.53 and back down the
    // inside, which gives the bowl a wall with thickness.
    Mesh bowl = Lathe({{0, 0},
                       {0.3f, 0},
                       {0.42f, 0.1f},
                       {0.5f, 0.3f},
                       {0.53f, 0.32f},
                       {0.5f, 0.34f},
                       {0.46f, 0.3f},
                       {0.38f, 0.13f},
                       {0.28f, 0.06f},
                       {0, 0.06f}},
                      Steel(0xf0f5fa), 12);
    dressings.Append(bowl.Transform(Translation({0.2f, 0.55f, 0.03f}) * RotationX(90)));
    for (int k = 0; k < 4; ++k) {
        const float a = float(k) * 1.57f + 0.4f;
        dressings.Append(Ball({0.2f + 0.19f * std::cos(a), 0.55f + 0.19f * std::sin(a), 0.26f}, glm::vec3(0.155f),
                              Cloth(0xffffff), 6));
    }
    Mesh bottle = Cylinder(0.22f, 0, 0.7f, Plastic(0xc46a1e), 0.08f, 10);
    bottle.Append(Cylinder(0.228f, 0.12f, 0.48f, Cloth(0xfff6e0), 0.01f, 10));
    bottle.Append(Cylinder(0.14f, 0.68f, 0.9f, Plastic(0xffffff), 0.03f, 10));
    // Without a turn about x the bottle keeps its axis along y and lies on its side. Its label's
    // lowest point is at z 0.24 - 0.228 = 0.012, just under the cloth's top at 0.02.
    dressings.Append(bottle.Transform(Translation({-0.48f, -1, 0.24f}) * RotationZ(5)));
    return dressings;
}

// A steel tray with a rolled rim and a blue cloth, on a pole down to the floor.
Mesh Tray(std::string name, const glm::mat4& pose, Mesh contents) {
    contents.Append(Block({0, 0, -0.08f}, {1, 1.38f, 0.06f}, 0.05f, Steel(0xc2cfda)));
    Path rim;
    for (int k = 0; k <= 24; ++k) {
        const float c = std::cos(float(k) * kPi / 12), s = std::sin(float(k) * kPi / 12);
        // The small power squares off an ellipse: at 45 degrees 0.707 becomes about 0.93, so the
        // rim reaches x 0.95 there instead of 0.73. The power is taken of the absolute value,
        // since a negative base would give NaN, and the sign is put back afterwards.
        rim.push_back({1.03f * std::copysign(std::pow(std::abs(c), 0.22f), c),
                       1.41f * std::copysign(std::pow(std::abs(s), 0.22f), s), 0.04f, 0.07f});
    }
    contents.Append(Tube(rim, Steel(0xf0f5fa), {.sides = 5}));
    contents.Append(Block({0, 0, -0.01f}, {0.85f, 1.23f, 0.03f}, 0.025f, Cloth(0x3878c8)));
    contents.Transform(pose);
    // The pole and foot are added after the pose has been applied, in room coordinates, so they
    // stay upright however the tray is turned. Multiplying x by 1.15 moves the pole away from the
    // table on either side: 3.5 becomes 4.025.
    const glm::vec3 centre = TransformPoint(pose, glm::vec3(0));
    contents.Append(
        Rod({centre.x * 1.15f, centre.y, centre.z - 0.3f}, {centre.x * 1.15f, centre.y, -8}, 0.1f, Steel(), 8));
    contents.Append(Cylinder(0.9f, 0, 0.25f, Plastic(0x3b566b), 0.1f, 10)
                        .Transform(Translation({centre.x * 1.15f, centre.y, -8}) * RotationX(90)));
    return Named(std::move(name), std::move(contents));
}

}  // namespace

std::vector<Mesh> Trays() {
    Mesh tools = Forceps().Transform(Translation({0.36f, 1.05f, 0.08f}) * Scaling(glm::vec3(0.58f)));
    tools.Append(Syringe().Transform(Translation({-0.42f, 1.1f, 0.17f}) * Scaling(glm::vec3(0.6f))));
    return {Tray("TrayLeft", Translation({3.5f, 6.75f, -1.1f}) * RotationZ(-5), std::move(tools)),
            Tray("TrayRight", Translation({-3.5f, 6.6f, -1.1f}) * RotationZ(5), Dressings())};
}

}  // namespace art::sets

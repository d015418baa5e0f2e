/*
 * Builds the outside of the ambulance and the road under it from simple solids, in room
 * coordinates with +y forward and z up. AmbulanceBody cuts the rounded box at kRoofCut, adds the
 * cab, wheels and a rear bar to the lower piece and the ceiling to the upper one, and returns them
 * with the beacons and doors as separate named meshes. Stripes and similar trim are sunk slightly
 * into their surface and stand a few hundredths out, so that coplanar faces do not flicker.
 */
#include "art/modelling/builders.h"
#include "art/modelling/plane_cut.h"
#include "art/sets/ambulance_parts.h"
#include "art/sets/set_parts.h"

namespace art::sets {
namespace {

constexpr float kHalfWidth = 10, kTop = 11.6f, kRoofCut = 10.9f, kBottom = kCarFloor - 1.6f;
const Material kWhite = Plastic(0xf6f8fa), kTeal = Plastic(0x16a39b), kDark = Plastic(0x2b3440);

// The cylinder's axis is y, so the quarter turn about z lays the axle along x before the wheel is
// moved into place.
Mesh Wheel(glm::vec3 at) {
    Mesh wheel = Cylinder(3, -0.9f, 0.9f, kDark, 0.5f, 12);
    wheel.Append(Cylinder(1.7f, -1.0f, 1.0f, Steel(0xc2cfda), 0.2f, 8));
    return wheel.Transform(Translation(at) * RotationZ(90));
}

// The box behind the cab, rounded, with a stripe and the emblem down each side.
Mesh Box() {
    Mesh box = RoundedBox({0, (kCarRear + kCarFront) / 2, (kBottom + kTop) / 2},
                          {kHalfWidth, (kCarFront - kCarRear) / 2, (kTop - kBottom) / 2}, 0.9f, kWhite);
    for (float side : {-1.0f, 1.0f}) {
        // The wall is at x 10 and this strip spans 9.96 to 10.08. RearDoor repeats its height and
        // half height, 0.2 and 0.7, so the stripe runs on across the back; change both together.
        box.Append(Block({side * (kHalfWidth + 0.02f), -1, 0.2f}, {0.06f, 14.6f, 0.7f}, 0.05f, kTeal));
        box.Append(Block({side * (kHalfWidth + 0.02f), -1, 1.5f}, {0.05f, 14.6f, 0.2f}, 0.04f, Plastic(0xffb52e)));
        box.Append(HeartBadge(3).Transform(Translation({side * (kHalfWidth + 0.08f), -1, 6}) *
                                           Facing({side, 0, 0}, {0, 0, 1})));
    }
    return box;
}

Mesh Cab() {
    const float front = kCarFront + 9;
    Mesh cab = RoundedBox({0, kCarFront + 4.5f, -2.6f}, {kHalfWidth - 0.2f, 4.6f, 5}, 1.2f, kWhite);
    cab.Append(RoundedBox({0, front - 1.3f, -5.6f}, {kHalfWidth - 0.3f, 1.6f, 2.1f}, 0.8f, kWhite, 5));
    Mesh windscreen = Block(glm::vec3(0), {kHalfWidth - 1.2f, 0.15f, 2.4f}, 0.3f, Plastic(0x27586a));
    cab.Append(windscreen.Transform(Translation({0, kCarFront + 8.8f, 0.1f}) * RotationX(-28)));
    for (float side : {-1.0f, 1.0f}) {
        cab.Append(
            Block({side * (kHalfWidth - 0.15f), kCarFront + 4.5f, 0.3f}, {0.1f, 3.4f, 1.9f}, 0.2f, Plastic(0x27586a)));
        cab.Append(Block({side * 6.6f, front + 0.25f, -5}, {1.6f, 0.1f, 0.6f}, 0.1f, Glowing(0xfff4dc)));
        cab.Append(Block({side * 9.6f, front - 0.4f, -7.4f}, {0.4f, 0.8f, 0.4f}, 0.1f, Glowing(0xffb52e)));
    }
    cab.Append(Block({0, front + 0.3f, -7.8f}, {kHalfWidth - 0.5f, 0.4f, 0.7f}, 0.3f, Plastic(0x8fa6b8)));
    cab.Append(Block({0, front + 0.22f, -4.8f}, {3.4f, 0.08f, 0.9f}, 0.1f, Plastic(0x3b566b)));
    return cab;
}

// The side, 1 or -1, is the sign of x: a leaf runs from the middle at x 0 out to 9.9. Here +x
// counts as left, as it does for CabinetLeft. The top edge at 10.2 stays below kRoofCut, clear of
// the roof mesh.
Mesh RearDoor(float side) {
    const float width = kHalfWidth - 0.1f, high = kTop - 1.4f, low = kBottom + 0.5f;
    Mesh door = Block({side * width / 2, kCarRear - 0.25f, (low + high) / 2}, {width / 2, 0.25f, (high - low) / 2},
                      0.2f, kWhite);
    door.Append(
        Block({side * width / 2, kCarRear - 0.53f, 6.4f}, {width / 2 - 1.1f, 0.04f, 2}, 0.1f, Plastic(0x27586a)));
    door.Append(Block({side * width / 2, kCarRear - 0.53f, 0.2f}, {width / 2 - 0.05f, 0.06f, 0.7f}, 0.05f, kTeal));
    door.Append(Block({side * 1.2f, kCarRear - 0.6f, 1.9f}, {0.7f, 0.12f, 0.14f}, 0.08f, Steel()));
    door.Append(Block({side * width / 2, kCarRear + 0.01f, (low + high) / 2},
                      {width / 2 - 0.1f, 0.02f, (high - low) / 2 - 0.3f}, 0.05f, Plastic(0xdfe7ec)));
    return Named(side > 0 ? "RearDoorLeft" : "RearDoorRight", std::move(door));
}

// Orange and blue lights along the front of the roof.
Mesh Beacons() {
    Mesh beacons = Block({0, kCarFront - 1.2f, kTop + 0.3f}, {6, 0.7f, 0.35f}, 0.2f, kDark);
    for (int k = 0; k < 4; ++k)
        beacons.Append(Block({-4.5f + float(k) * 3, kCarFront - 1.2f, kTop + 0.8f}, {1.3f, 0.6f, 0.35f}, 0.25f,
                             Glowing(k % 2 ? 0x52d2ff : 0xffb52e)));
    return Named("Beacons", std::move(beacons));
}

}  // namespace

std::vector<Mesh> AmbulanceBody() {
    // Cutting before the cab and wheels are added divides the box alone; the 0.7 above the plane
    // becomes the roof.
    CutPieces box = CutByPlane(Box(), {{0, 0, 1}, kRoofCut}, [](glm::vec3) { return true; });
    Mesh body = std::move(box.kept);
    body.Append(Cab());
    // Centres lie one radius, 3, above the road, so the tyres just touch it.
    for (float y : {kCarRear + 6.5f, kCarFront + 5.5f})
        for (float side : {-1.0f, 1.0f}) body.Append(Wheel({side * (kHalfWidth - 1.2f), y, kRoad + 3}));
    body.Append(Block({0, kCarRear - 0.9f, kBottom + 0.3f}, {kHalfWidth - 0.6f, 0.6f, 0.5f}, 0.3f, Plastic(0x8fa6b8)));
    Mesh roof = std::move(box.cutOff);
    Mesh ceiling = Grid(
        3, 6,
        [](float u, float v) {
            return glm::vec3((0.5f - u) * 2 * (kHalfWidth - 0.6f), glm::mix(kCarRear, kCarFront - 0.4f, v),
                             kRoofCut - 0.4f);
        },
        Plastic(0xeef3f6));
    // FaceAlongNormals turns the triangles to match the normals, so these must point down first
    // for the ceiling to be seen from inside. Its height, 10.9 - 0.4 = 10.5, has to agree with
    // kCeiling in ambulance_inside.cpp, where the walls end.
    for (Vertex& v : ceiling.vertices) v.normal = {0, 0, -1};
    roof.Append(ceiling.FaceAlongNormals());
    roof.Append(Block({0, -2, kRoofCut - 0.5f}, {2.2f, 4, 0.12f}, 0.08f, Glowing(0xfff4dc)));
    return {Named("Body", std::move(body)), Named("Roof", std::move(roof)), Beacons(), RearDoor(1), RearDoor(-1)};
}

Mesh Road() {
    Mesh road = Grid(
        2, 40, [](float u, float v) { return glm::vec3((u - 0.5f) * 30, (v - 0.5f) * 400, kRoad); }, Material{});
    road.Repaint([](glm::vec3, glm::vec3) { return Material{Hex(0x5a6470), 0.3f, 0.05f}; });
    // Dashes 6 long repeat every 10 units: k = 0 covers y -3 to 3 and k = 1 covers 7 to 13.
    for (int k = -20; k < 20; ++k)
        for (float x : {-14.0f, 0.0f})
            road.Append(
                Ribbon({{x, float(k) * 10 - 3, kRoad + 0.02f, 0.25f}, {x, float(k) * 10 + 3, kRoad + 0.02f, 0.25f}},
                       Cloth(x == 0 ? 0xffd36a : 0xf4f0e0)));
    return Named("Road", std::move(road));
}

}  // namespace art::sets

// The ambulance and its street, in the room frame: the patient's root at the origin, the car's floor at z -6 and
// the road at z -12.5. The car's front is towards +y, where the patient's head is; its rear doors open at -y.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art::sets {

inline constexpr float kCarFloor = -6, kRoad = -12.5f, kCarRear = -16.3f, kCarFront = 14;
inline const glm::vec3 kIvHook{3.6f, 5.5f, 10.2f}, kPouchHook{8.9f, -3, 8};
inline const glm::vec3 kCaseAt{5.6f, -11.5f, kCarFloor + 0.75f}, kBoxAt{-7.4f, -8, 0};

// "Body" (the outside below the roof, cab, wheels, lights), "Roof" (the outside's top and the ceiling inside,
// drawn only from outside), "Beacons", "RearDoorLeft" and "RearDoorRight" (hinged at their outer edges).
std::vector<Mesh> AmbulanceBody();
// "Interior" (floor, walls and the partition to the cab), "Stretcher" with "Drape" and "DrapeFold",
// "CabinetLeft", "CabinetRight" and "Bench".
std::vector<Mesh> AmbulanceInterior();
// The props the ride moves: "IvBag" and "HangingPouch" sway from their hooks, "MedicalCase" and "SupplyBox" slide.
std::vector<Mesh> AmbulanceProps();
// "Road": a long strip of asphalt with its markings under the car.
Mesh Road();
// "Buildings", "Pavement", "Trees" and "StreetLamps": the hospital's street that the car drives up.
std::vector<Mesh> Street();

}  // namespace art::sets

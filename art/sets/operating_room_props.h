// The furniture around the operating table, in the room frame: the heart monitor on its cart, the drip stand, the
// two instrument trays beside the pillow, the instrument trolley, the cabinets, the lamp, the floor and the walls.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art::sets {

// "Monitor", "MonitorScreen" (a plain screen with texture coordinates for the traces), "MonitorTraces" (drawn
// traces for a room without the live ones) and "MonitorCart".
std::vector<Mesh> HeartMonitor();
// "DripStand", "DripBag" (translucent), "DripFluid" and "DripLine".
std::vector<Mesh> DripStand();
// "TrayLeft" and "TrayRight" on their poles, with what lies on them.
std::vector<Mesh> Trays();
// "InstrumentTrolley", "Cabinets", "Lamp", "Door", "WallDecor" (a light box with films, a clock).
std::vector<Mesh> RoomFurniture();
// "Floor" and "Walls".
std::vector<Mesh> RoomShell();

// Where the monitor's screen is, for the table of places.
glm::vec3 MonitorScreenCentre();

}  // namespace art::sets

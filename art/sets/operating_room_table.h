// The operating table, its bedding and the blanket over the patient's legs, in the room frame.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art::sets {

// "TableMattress", "TableFrame", "Pillow", "Drape" and "DrapeFold".
std::vector<Mesh> OperatingTable();

}  // namespace art::sets

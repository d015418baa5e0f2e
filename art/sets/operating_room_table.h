// The operating table, its bedding and the blanket over the patient's legs, in the room frame.
#pragma once

#include <vector>

#include "art/modelling/mesh.h"

namespace art::sets {

// "TableMattress", "TableFrame", "Pillow", "Drape" and "DrapeFold".
std::vector<Mesh> OperatingTable();

// "Drape" and "DrapeFold": a blanket over the legs from the hips, for any bed whose top is at z -0.97 and that
// reaches y -10.3, with its turned-down edge.
std::vector<Mesh> LegBlanket(const Material& cloth, const Material& edge);

}  // namespace art::sets

// How an organ's removal starts its bleeding sources: through the scene's `BloodParticleMgr`, and not at all in a
// scene without one.
#pragma once

#include "body/blood_particle_mgr.h"

namespace OrganBleeding {

using BloodType = BloodParticleMgr::BloodType;

inline void Start(BloodType type) {
    if (BloodParticleMgr* sources = BloodParticleMgr::Instance.ifAlive()) sources->EnableOrganBleeding(type);
}

}  // namespace OrganBleeding

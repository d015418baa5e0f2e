/*
 * Registers DiseaseMgr as a scene component; the class itself is defined in its header.
 */
#include "core/disease_mgr.h"

#include "platform/scene/registry.h"

ENGINE_COMPONENT(DiseaseMgr);

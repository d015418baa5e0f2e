/*
 * Registers the blocker's class, which adds nothing to its base.
 */
#include "core/ui_disable.h"

#include "platform/scene/registry.h"

ENGINE_COMPONENT(UIDisable);

// The modal blocker: a full-screen screen that the registry keeps just under the top screen, so that taps reach
// only the top one.
#pragma once

#include "core/ui_panel_func.h"

class UIDisable : public UIPanelFunc {};

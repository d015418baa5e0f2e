// The powered and the heavy instruments, and the aid items: laser, drill, power saw, hand saw, retractor,
// needle, defibrillator paddles, blood bag, adrenaline pen and super styptic.
#pragma once

#include "art/instruments/tool_shapes.h"

namespace art {

Tool Laser();          // "Body", "Lens" (glows), "Button"
Tool Drill();          // "Body", "Bit" (turns about its axis), "Trigger"
Tool PowerSaw();       // "Body", "Disc" (turns about its hub), "Trigger"
Tool HandSaw();        // "Blade", "Handle"
Tool Retractor();      // "BladeLeft", "BladeRight" (slide along the bar), "Bar"
Tool Needle();         // "Needle", "Thread", "Holder"
Tool Paddles();        // "PaddleLeft", "PaddleRight", "Cable"
Tool BloodBag();       // "Bag", "Line"
Tool AdrenalinePen();  // "Pen", "Cap"
Tool SuperStyptic();   // "Can", "Cap"

}  // namespace art

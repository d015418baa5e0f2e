// The instruments held like a pen or a pair of scissors, in a basic and a finer shop finish where the shop sells
// them: scalpel, syringe, forceps (with and without a swab), spray, gauze and hammer.
#pragma once

#include "art/instruments/tool_shapes.h"

namespace art {

Tool Scalpel();                                 // "Knife" (basic) and "LowKnife" (fine)
Tool Syringe(const Finish& finish);             // "Needle", "Barrel", "Liquid", "Plunger"
Tool Forceps(const Finish& finish, bool swab);  // "JawLeft", "JawRight", and "Cotton", "CottonTinted" with a swab
Mesh ForcepsTray();
Tool Spray(const Finish& finish);  // "Bottle", "Head", "Trigger"
Tool Gauze(const Finish& finish);  // "Pad"
Tool Hammer();                     // "Hammer"

}  // namespace art

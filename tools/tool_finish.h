// The shop's finer finish of an instrument, shown or hidden part by part.
//
// Every part named "...Fine" shows with the finer finish and hides without it, and its basic counterpart does the
// opposite: the sibling of the base name or, when the fine part sits under the part of that name, that parent's own
// renderer (so that hiding the basic part does not hide the fine one).
#pragma once

namespace engine {
class Object;
}

void ShowFinish(engine::Object& tool, bool fine);

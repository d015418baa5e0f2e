/*
 * Holds the shared routine clock and hands a waited-on coroutine to its parent's promise.
 */
#include "platform/scene/routine.h"

namespace engine {

double RoutineClock::scaledTime = 0;
double RoutineClock::realTime = 0;

void Routine::await_suspend(Handle parent) noexcept {
    parent.promise().wait = WaitKind::Routine;
    parent.promise().child = Release();
}

}  // namespace engine

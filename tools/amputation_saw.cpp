/*
 * Passes each saw's own costs and bad-touch radius to the amputation helpers, keeping the last
 * skin point between calls.
 */
#include "tools/amputation_saw.h"

#include "tools/amputation.h"

bool AmputationSaw::IsBadOperate() {
    return amputation::TouchFarFromCut(lastSkinPoint_, amputationPos, costs_.badRadius);
}

void AmputationSaw::RightOptPunish() { amputation::Pay(costs_.rightHealth, costs_.rightBleeding); }

void AmputationSaw::WrongOptPunish() { amputation::Pay(costs_.wrongHealth, costs_.wrongBleeding); }

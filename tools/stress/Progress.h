#pragma once

#include "stress/Figures.h"

namespace drova::stress {

/// All in the running game's settings that may only ever rise: open seasons and levels, records and
/// statistics. A Classic result is better the lower it is, so it is given as a negative.
Figures storedProgress();

/// Every setting that the game keeps, as it reads it: a number by its key, a truth value or a text (as a
/// digest) by its key and its type. An unset key is missing.
Figures storedSettings();

/// Throws a Fault that names the first figure that has fallen or gone.
void requireNothingLost(const Figures& before, const Figures& after);

} // namespace drova::stress

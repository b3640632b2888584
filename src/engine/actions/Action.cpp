/*
 * Turns the time since an action's start into its progress: 1 second of 4 gives 0.25. An action of
 * no length ends at time 0, before any division by its duration.
 */
#include "engine/actions/Action.h"

#include <algorithm>

namespace drova {

bool Action::playTo(double seconds) {
    const bool finished = seconds + kTimeSlack >= duration_;
    update(finished ? 1.0f : static_cast<float>(std::max(seconds, 0.0) / duration_));
    return finished;
}

} // namespace drova

#include "engine/shell/FramePacer.h"

#include <algorithm>

namespace drova {

double FramePacer::beginFrame(Clock::time_point now, double interval) {
    using Seconds = std::chrono::duration<double>;
    const bool first = due_ == Clock::time_point{};
    const double late = first ? 0 : Seconds(now - due_).count();

    // Less than a frame's delay is made up by sleeping less. More is handed to the game as a longer step.
    const bool fellBehind = late > interval;
    if (first || fellBehind) {
        due_ = now;
    }
    due_ += std::chrono::round<Clock::duration>(Seconds(interval));
    return fellBehind ? std::min(interval + late, kLongestStep) : interval;
}

} // namespace drova

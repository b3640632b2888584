#pragma once

#include <chrono>

namespace drova {

/// Holds the frames to the game's own rate, whatever the display's.
///
/// Frames that come on time all get exactly the same step, so that the jitter of the machine never makes a
/// timer fire twice in one frame and not at all in the next.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    /// After a stall the game goes on from where it was, not from where it would have got to unseen.
    static constexpr double kLongestStep = 0.25;

    /// The time step of a frame that starts now.
    double beginFrame(Clock::time_point now, double interval);

    Clock::time_point nextFrame() const { return due_; }

private:
    Clock::time_point due_;
};

} // namespace drova

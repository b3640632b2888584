/*
 * Follows a game screen from frame to frame. look tallies a new screen or a changed status, checks
 * the order of each track, then compares the sum of all ball positions with the last one. Equal
 * sums during play add to a clock, which throws once past its limit.
 */
#include "stress/FieldWatch.h"

#include "drive/NodeQuery.h"
#include "engine/core/Log.h"
#include "stress/Child.h"

namespace drova::stress {

namespace {

/// Far longer than the stop skill lasts, or anything else that holds a chain.
constexpr double kLongestStandstill = 30;

void requireOrder(const Track& track) {
    for (int i = 0; i < track.count(); ++i) {
        const Ball& ball = track.ball(i);
        if (!ball.getParent() || !isColour(ball.type)) {
            throw Fault(formatText("Ball %d of %s is no marble on the field", i, track.name().c_str()));
        }
        // Ball i - 1 follows ball i, so ball 0 has nothing behind it to compare with.
        if (i > 0 && track.gapBehind(i) < 0) {
            throw Fault(formatText("Ball %d of %s is at %d, behind its follower at %d", i,
                                   track.name().c_str(), ball.pathIndex, track.ball(i - 1).pathIndex));
        }
    }
}

} // namespace

void FieldWatch::look(GameScreen& screen, double seconds) {
    using Status = GameScreen::Status;
    if (screen_.get() != &screen) {
        screen_ = screen;
        status_ = Status::InPlay;
        secondsStill_ = 0;
        count(screen, "levels begun");
    }
    // exchange stores the new status and yields the old, so a change is tallied once. kNames is
    // indexed by the status and must keep the order of Status.
    if (const Status status = screen.status(); std::exchange(status_, status) != status) {
        constexpr std::array kNames{"levels resumed", "levels paused", "levels won", "levels lost"};
        count(screen, kNames[static_cast<int>(status)]);
    }

    // Balls at 100 and 140 sum to 240; one step forward by either makes 241 and clears the clock.
    std::int64_t places = 0;
    for (const Track& track : screen.gameLayer().board().tracks()) {
        requireOrder(track);
        for (const BallPtr& ball : track.balls) {
            places += ball->pathIndex;
        }
    }
    const bool isStill = std::exchange(places_, places) == places && status_ == Status::InPlay;
    secondsStill_ = isStill ? secondsStill_ + seconds : 0;
    if (secondsStill_ > kLongestStandstill) {
        throw Fault("The level neither moves nor ends");
    }
}

void FieldWatch::count(const GameScreen& screen, const char* what) {
    ++tally_[className(screen) + ": " + what];
}

} // namespace drova::stress

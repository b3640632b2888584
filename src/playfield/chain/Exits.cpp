/*
 * Watches the chains near their exits and carries out the loss. testExit, which follows the
 * roller's pushes, and gameLoser both start a roll-out timer for each track and set the
 * exit-closed flag. That flag stops the feeding and keeps testExit from firing twice. Each timer
 * then moves its track's balls into the hole until none is left.
 */
#include "playfield/chain/Exits.h"

#include "playfield/GameLayer.h"

namespace drova {

namespace {

constexpr int kWarningDistance = 8 * kSpacing;
constexpr int kSecondRollOutSpeed = 10;

TimerKey rollOutTimerOf(const Track& track) {
    return {"rollOut", track.number()};
}

void openIfNeeded(Track& track) {
    if (track.count() > 0) {
        track.hole().openAtOnce();
    }
}

} // namespace

void Exits::runMapExitAnimation() {
    if (field_.hasEnded() || field_.board().isEmpty()) {
        field_.unschedule("runMapExitAnimation");
        return;
    }
    for (Track& track : field_.board().tracks()) {
        if (track.count() > 0) {
            track.hole().warn(track.length() - track.front().pathIndex < kWarningDistance);
        }
    }
}

void Exits::testExit(Track& track) {
    if (field_.getIsExitClosed() || track.front().pathIndex < track.exitIndex()) {
        return;
    }
    field_.roller().stopVeskRollDriver(track);
    for (Track& each : field_.board().tracks()) {
        startRollOut(each);
        if (&each != &track) {
            openIfNeeded(each);
        }
    }
    field_.setIsExitClosed(true);
}

void Exits::gameLoser() {
    if (field_.isWin() || field_.isLose()) {
        return;
    }
    for (Track& track : field_.board().tracks()) {
        field_.roller().stopVeskRollDriver(track);
        startRollOut(track);
        openIfNeeded(track);
    }
    field_.setIsExitClosed(true);
}

void Exits::startRollOut(Track& track) {
    // gameLoser can follow testExit while the balls are still rolling out, so a timer that is
    // already running is left alone.
    if (!field_.isScheduled(rollOutTimerOf(track))) {
        field_.schedule(rollOutTimerOf(track), 0, [this, &track](float) { rollOut(track); });
    }
}

void Exits::rollOutOf(int number) {
    if (Track* track = field_.board().find(number)) {
        rollOut(*track);
    }
}

void Exits::rollOut(Track& track) {
    if (track.balls.empty()) {
        track.hole().close();
        // Without this the closing animation would start afresh on each call.
        field_.unschedule(rollOutTimerOf(track));
        return;
    }
    const int step = track.number() == 1 ? Layout::ROLL_OUT_SPEED : kSecondRollOutSpeed;
    // The predicate both picks the balls to erase and moves the rest. The step needs no clamping:
    // a ball whose index passes the end is drawn at the last point and removed on the next call.
    std::erase_if(track.balls, [&](const BallPtr& ball) {
        const bool isInHole = ball->pathIndex > track.length() - kSpacing;
        if (isInHole) {
            ball->removeFromParent();
        } else {
            ball->increasePathPosition(track.point(ball->pathIndex + step).position, step);
        }
        return isInHole;
    });
}

} // namespace drova

/*
 * Drives the chains along their paths in two phases. One timer feeds and advances all tracks until
 * each holds its rollInCount, then hands over to a repeating driver for each track. A driver tick
 * looks for the win first, then feeds a ball or winds the chain down, and last pushes the rear
 * segment, which also tests for the loss. GapCloser uses the same push for its own segments, with
 * steps that may be negative.
 */
#include "playfield/chain/ChainRoller.h"

#include <algorithm>

#include "engine/Engine.h"
#include "playfield/GameLayer.h"
#include "services/AudioManager.h"

namespace drova {

namespace {

constexpr int kBallsAtRollingSound = 3;
constexpr int kFewestBallsForAutoBack = 10;
constexpr float kAutoBackInterval = 0.02f;

/// An auto-back stamp this close to the level's start is taken for one that has not been set.
constexpr int kUnsetStampSeconds = 4;

TimerKey driverOf(const Track& track) {
    return {"ballRollDriver", track.number()};
}

bool hasRolledIn(const Track& track) {
    return track.count() >= track.rollInCount;
}

} // namespace

ChainRoller::ChainRoller(GameLayer& field)
    : field_(field), createdTime_(wallClock().now()), autoBackTime_(createdTime_) {}

void ChainRoller::startRollIn() {
    field_.schedule("ballRollIn", 0, [this](float) { ballRollIn(); });
}

void ChainRoller::ballRollIn() {
    const auto tracks = field_.board().tracks();
    // A track that is already full waits for the other one. A loss that begins during the roll-in
    // ends it early.
    if (!std::ranges::all_of(tracks, hasRolledIn) && !field_.getIsExitClosed()) {
        std::ranges::for_each(tracks, [this](Track& track) { rollInFurther(track); });
        return;
    }
    field_.unschedule("ballRollIn");
    // Must come before the drivers are started, because restartDriver refuses while the roll-in
    // flag is set.
    field_.setIsRollIn(false);
    std::ranges::for_each(tracks, [this](Track& track) { startVeskRollDriver(track); });
    AudioManager::stopSounds();
}

void ChainRoller::rollInFurther(Track& track) {
    if (hasRolledIn(track)) {
        return;
    }
    if (track.count() == kBallsAtRollingSound) {
        AudioManager::playRolling();
    }
    for (const BallPtr& ball : track.balls) {
        // Stops the ball at the last point of the path: with a length of 500, a ball at 497 moves
        // by 2 at most.
        const int step = std::min(Layout::ROLL_IN_SPEED, track.length() - 1 - ball->pathIndex);
        ball->increasePathPosition(track.point(ball->pathIndex + step).position, step);
    }
    if (hasRoomAtRear(track)) {
        field_.effects().startBallRotateAnimation(field_.board().addRearBall(track));
    }
}

void ChainRoller::restartDriver(Track& track, float interval) {
    if (isHeld_ || field_.getIsRollIn()) {
        return;
    }
    stopVeskRollDriver(track);
    tick(track);
    field_.schedule(driverOf(track), std::max(interval, 0.0f), [this, &track](float) { tick(track); });
}

void ChainRoller::stopVeskRollDriver(const Track& track) {
    field_.unschedule(driverOf(track));
}

void ChainRoller::hold() {
    isHeld_ = true;
    for (const Track& track : field_.board().tracks()) {
        stopVeskRollDriver(track);
        track.stopAllBallActions();
    }
}

void ChainRoller::release() {
    // Cleared first, since restartDriver refuses while it is set. The drivers come back at each
    // track's own speed, not at an interval passed in earlier.
    isHeld_ = false;
    for (Track& track : field_.board().tracks()) {
        startVeskRollDriver(track);
    }
}

void ChainRoller::tickTrack(int number) {
    if (Track* track = field_.board().find(number)) {
        tick(*track);
    }
}

void ChainRoller::tick(Track& track) {
    // Either condition ends the normal feed, but only a stopped production leads to windDown. The
    // win also needs both tracks empty and no loss under way.
    const bool isFeedOver = field_.isProductionStopped() || field_.hasTargetScore();
    if (isFeedOver && field_.board().isEmpty() && !field_.getIsExitClosed()) {
        stopVeskRollDriver(track);
        field_.win();
        return;
    }

    // Read before feeding, so a ball that enters an empty track is not pushed until the next tick.
    // It also guards the push, which needs a ball at its start index.
    const bool hadBalls = track.count() > 0;
    if (!isFeedOver && hasRoomAtRear(track)) {
        field_.board().addRearBall(track);
    } else if (field_.isProductionStopped() && hadBalls) {
        windDown(track);
    }
    if (hadBalls) {
        // Starting at 0 moves the rear segment only. Segments beyond a gap are not driven until
        // this one touches them.
        pushBallFromPath(track, 0, track.pathStep);
    }
}

bool ChainRoller::hasRoomAtRear(const Track& track) const {
    // A pathStep of 0 means that the chain is recoiling or running backwards, so nothing may come
    // in behind it. The test for an empty chain must precede rear(), which needs a ball.
    return track.pathStep > 0 && !field_.getIsExitClosed() &&
           (track.balls.empty() || track.rear().pathIndex >= field_.rules().chain.feedIndex);
}

void ChainRoller::windDown(Track& track) {
    const AutoBackRules& autoBack = field_.rules().chain.autoBack;
    if (autoBack.ticks == 0) {
        return;
    }
    // While autoBackReady is set, a chain of at least 10 balls is sent backwards, and a shorter
    // one is left alone. Once startAutoBack has cleared the flag, balls are still fed in until the
    // feed window, counted from autoBackTime_, has run out.
    if (track.autoBackReady) {
        if (track.count() >= kFewestBallsForAutoBack) {
            startAutoBack(track);
        }
    } else if (hasRoomAtRear(track) && !field_.isWin() &&
               wallClock().now() - autoBackTime_ <= autoBack.feedWindow(field_.getSpeedOne())) {
        field_.board().addRearBall(track);
    }
}

void ChainRoller::startAutoBack(Track& track) {
    // Both tracks share one stamp, set by the first to run back. If the level was created at 1000
    // and one track runs back at 1090, the other at 1095 finds a difference of 90 and keeps the
    // stamp, so both feed windows end together.
    if (std::abs(autoBackTime_ - createdTime_) <= kUnsetStampSeconds) {
        autoBackTime_ = wallClock().now();
    }
    track.autoBackReady = false;
    field_.gaps().startBackMotion(track, field_.rules().chain.autoBack.ticks, kAutoBackInterval);
}

void ChainRoller::pushBallFromPath(Track& track, int start, int step) {
    if (step == 0) {
        return;
    }
    // Packing comes first because it decides where the segment ends; the start index must name a
    // ball in the chain.
    const int end = track.packSegment(start);
    // Balls beyond the segment are not moved by this call, so their spin is stopped.
    for (int i = end; i < track.count(); ++i) {
        track.ball(i).stopAllActions();
    }

    const bool spins =
        !field_.skills().isStopSkill() && !field_.skills().isBackSkill() && !track.isRunningBack;
    for (int i = start; i < end; ++i) {
        Ball& ball = track.ball(i);
        // A step that would leave the path is skipped, so the ball waits at its place.
        if (ball.pathIndex + step < track.length()) {
            track.roll(ball, step);
            if (spins && !ball.hasRunningActions()) {
                field_.effects().startBallRotateAnimation(ball);
            }
        }
        // A ball that has run out of path is carried along by its follower, rather than passed.
        if (i > start && track.gapBehind(i) < 0) {
            // If the ball behind is now at 499 and this one is still at 495, the gap is -4 and
            // this ball moves on by 4, to the same index. That keeps the order in the vector and
            // the order on the path in agreement.
            track.roll(ball, -track.gapBehind(i));
        }
    }
    field_.exits().testExit(track);
}

void ChainRoller::checkCatchUp() {
    if (field_.board().tracks().size() != 1 || isHeld_) {
        return;
    }
    const CatchUpRules& rules = field_.rules().chain.catchUp;
    Track& track = field_.board().tracks().front();
    const int count = track.count();
    const bool isOver = field_.isProductionStopped();

    // A count between startAt and endAt leaves the current mode as it is, so the speed does not
    // flip with each ball gained or lost.
    if (!catchUpMode_ && count <= rules.startAt && !isOver && field_.isInPlay() &&
        !field_.skills().isStopSkill()) {
        if (rules.isLogged) {
            logDebug("speed:%f", rules.interval);
        }
        restartDriver(track, rules.interval);
        catchUpMode_ = true;
    } else if (catchUpMode_ && (count >= rules.endAt || isOver)) {
        startVeskRollDriver(track);
        catchUpMode_ = false;
        field_.onNormalSpeed();
    }
}

} // namespace drova

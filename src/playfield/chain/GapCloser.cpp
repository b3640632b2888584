/*
 * Moves segments in the ways that the steady push does not. attractPath pulls a segment back to a
 * ball of its own colour and asks the matcher to clear where they meet; when the last pull is
 * done, goBackSomeStepsPath plays out the recoil. A shot sliding in has the segment ahead shoved
 * forward, and a separate timer runs a chain backwards. During recoil and backward running
 * pathStep is 0, so the driver neither pushes nor feeds.
 */
#include "playfield/chain/GapCloser.h"

#include <algorithm>

#include "playfield/GameLayer.h"
#include "services/AudioManager.h"

namespace drova {

namespace {

constexpr int kFastestPull = 5;
constexpr int kRecoil = 40;
constexpr int kRecoilEasing = 5; ///< A recoil step is about this fraction of what is left.
constexpr float kClearance = 2 * kSpacing;

TimerKey backMotionOf(const Track& track) {
    return {"backSkill", track.number()};
}

/// How far the ball ahead must go to be clear of the shot that is sliding in behind it.
int shoveFor(const Track& track, const PushPair& pair) {
    const Point shot = pair.shot->getPosition();
    if (distance(shot, pair.ahead->getMXY()) >= kClearance) {
        return 0;
    }
    // Searches forward for the first path point that is far enough from the shot. With the ball at
    // 120 and the first clear point at 135, the shove is 15. The search also ends at the end of
    // the path.
    int place = pair.ahead->pathIndex + 1;
    while (place >= 1 && place < track.length() && distance(shot, track.point(place).position) < kClearance) {
        ++place;
    }
    return place - pair.ahead->pathIndex;
}

} // namespace

void GapCloser::attractPath() {
    for (Track& track : field_.board().tracks()) {
        if (!track.attractedBalls.empty()) {
            attract(track);
        } else if (track.hasAttractionList) {
            field_.onReactionOver();
        }
    }
}

void GapCloser::attract(Track& track) {
    // A join can clear and so register more balls; those wait for the next frame.
    auto& attracted = track.attractedBalls;
    for (std::size_t i = 0, due = attracted.size(); i < due; ++i) {
        if (!pull(track, *attracted[i])) {
            // Nulled now and erased after the loop, so the entries still to be visited keep their
            // indexes.
            attracted[i] = nullptr;
        }
    }
    std::erase(attracted, nullptr);

    // The recoil waits until all pulls on this track are over. A countdown that is already running
    // is not set back to its full length.
    if (attracted.empty() && track.recoilBallIndex >= 1 && recoilCountdown_ <= 0) {
        recoilCountdown_ = kRecoil;
    }
}

bool GapCloser::pull(Track& track, const Ball& ball) {
    const int index = track.getPositionByObject(ball);
    // The balls behind have gone and this one is now the rear of the chain. Nothing is left to
    // pull it, so it gets one match check and its attraction ends below.
    if (index == 0 && track.count() > 1 && track.ball(1).type == ball.type) {
        field_.matcher().clearCheack(track, 0);
    }
    if (index < 1 || track.ball(index - 1).type != ball.type) {
        return false;
    }

    // Steps back at most 5 points and never past touching. With 12 points to close and the ball
    // behind at rest, successive calls move 5, 5 and 2. A gap already below kSpacing gives a
    // positive step, which pushes the segment out to the proper distance.
    field_.roller().pushBallFromPath(track, index,
                                     -std::min(track.gapBehind(index) - kSpacing, kFastestPull));
    // Remembered for the recoil, where findNeedBackBall takes the ball before this index, the one
    // behind the seam, and moves all that touches it.
    track.recoilBallIndex = index;
    if (track.gapBehind(index) > kSpacing) {
        return true;
    }
    AudioManager::playCollision();
    field_.matcher().clearCheack(track, index - 1);
    return false;
}

void GapCloser::cheackPushCollisionPath() {
    for (Track& track : field_.board().tracks()) {
        if (!track.insertingBalls) {
            continue;
        }
        const int index = track.getPositionByObject(*track.insertingBalls->ahead);
        if (index < 1) {
            continue;
        }
        // In one long step the segment could jump past the rear of the next, instead of pushing it along.
        for (int shove = shoveFor(track, *track.insertingBalls); shove > 0; shove -= kSpacing) {
            field_.roller().pushBallFromPath(track, index, std::min(shove, kSpacing));
        }
    }
}

void GapCloser::goBackSomeStepsPath() {
    for (Track& track : field_.board().tracks()) {
        if (track.recoilBallIndex < 1) {
            continue;
        }
        if (track.count() > 0 && recoilCountdown_ > 0 && !field_.isLose()) {
            // The step shrinks with what is left: from 40 it goes 9, 7, 5, 4 and so on. The added
            // 1 keeps the last few points from giving a step of 0, which would never finish.
            const int step = recoilCountdown_ / kRecoilEasing + 1;
            findNeedBackBall(track, track.recoilBallIndex, -step);
            recoilCountdown_ -= step;
            track.pathStep = 0;
        } else {
            track.pathStep = 1;
            recoilCountdown_ = -1;
            track.recoilBallIndex = -1;
        }
    }
}

void GapCloser::startBackMotion(Track& track, int ticks, float interval) {
    AudioManager::playPropBack();
    track.stopAllBallActions();
    track.backTicks = ticks;
    // Keeps the roller's push from starting the forward spin meanwhile. The chain itself stops
    // being driven at the first tick, when pathStep becomes 0.
    track.isRunningBack = true;
    field_.schedule(backMotionOf(track), interval, [this, &track](float) { backTick(track); });
}

void GapCloser::backTickOf(int number) {
    if (Track* track = field_.board().find(number)) {
        backTick(*track);
    }
}

void GapCloser::backTick(Track& track) {
    // With 3 ticks the first three calls move the chain and the fourth restores the normal state.
    // The countdown goes on even if the chain is empty or the level is lost, so that the clean-up
    // is still reached.
    if (track.backTicks > 0) {
        --track.backTicks;
        if (track.count() > 0 && !field_.isLose()) {
            // Passing the count selects the front ball. As its segment runs back into the one
            // behind, the two touch and move on together.
            findNeedBackBall(track, track.count(), -1);
            track.pathStep = 0;
        }
        return;
    }
    field_.unschedule(backMotionOf(track));
    track.pathStep = 1;
    track.isRunningBack = false;
    field_.skills().endBackSkill();
    track.stopAllBallActions();
    AudioManager::stopSounds();
}

void GapCloser::findNeedBackBall(Track& track, int index, int step) {
    if (track.balls.empty()) {
        return;
    }
    // The clamped index is lowered by one, so 5 selects ball 4. The loops below widen from that
    // ball, in both directions, over neighbours that touch.
    int first = std::clamp(index, 1, track.count()) - 1;
    int end = first + 1;
    while (first >= 1 && track.gapBehind(first) <= kSpacing) {
        --first;
    }
    while (end < track.count() && track.gapBehind(end) <= kSpacing) {
        ++end;
    }

    const bool spins = field_.skills().isBackSkill() && !field_.skills().isStopSkill();
    std::vector<BallPtr> dropped;
    for (int i = first; i < end; ++i) {
        Ball& ball = track.ball(i);
        if (ball.pathIndex + step <= field_.rules().chain.dropIndex) {
            // Removal waits until the loop is over, because erasing here would shift the indexes
            // up to end.
            dropped.push_back(track.balls[i]);
            continue;
        }
        track.roll(ball, step);
        if (spins && !ball.hasRunningActions()) {
            field_.effects().startBallReverseRotateAnimation(ball);
        }
    }
    for (const BallPtr& ball : dropped) {
        track.remove(*ball);
    }
    field_.board().removeSpriteArray(dropped);
}

} // namespace drova

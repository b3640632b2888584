/*
 * Carries shots from the gun to their end: off the screen, spent, or landed in a chain. shootBall
 * steps the flying balls, and flyOrLand moves one on or, on a hit, passes it to insertBall. From
 * then on the ball is out of the flying list and slides to its place, with insertPoint holding
 * where it goes and the track's insertingBalls naming the ball that must make room. motionFinished
 * then puts it into the track and starts either an attraction or the check for a match.
 */
#include "playfield/shot/Flight.h"

#include <algorithm>

#include "engine/actions/Actions.h"
#include "playfield/GameLayer.h"
#include "services/AudioManager.h"

namespace drova {

namespace {

constexpr float kHitDistance = 2 * kSpacing;
constexpr int kFirstHittableIndex = kSpacing / 2;
constexpr int kRearTuck = 10; ///< A shot behind the rearmost ball lands this much closer than a full spacing.
constexpr int kIndexBeforeStart = 3;
constexpr float kInsertionSeconds = 0.16f;

/// Where a shot will sit, and the ball that must make room for it, if any.
struct Landing {
    int pathIndex;
    BallPtr shoved;
};

bool isOnScreen(const Ball& ball) {
    return Rect{{}, {Layout::WIDTH, Layout::HEIGHT}}.contains(ball.getMXY());
}

Flight::Side sideOf(const Ball& shot, const Track& track, int touched) {
    const int behind = track.ball(touched).pathIndex - kSpacing;
    const int ahead = behind + 2 * kSpacing;
    const auto distanceTo = [&](int index) { return distance(shot.getMXY(), track.point(index).position); };
    // A tie goes behind. When either place is off the path the shot goes ahead, and testing the
    // range first keeps track.point from being asked for a place that does not exist.
    const bool goesBehind = behind >= 1 && ahead < track.length() && distanceTo(behind) <= distanceTo(ahead);
    return goesBehind ? Flight::Side::Behind : Flight::Side::Ahead;
}

Landing landingAt(const Track& track, int touched, Flight::Side side) {
    const auto leavesNoRoom = [&](int index) {
        // A new ball needs one spacing on each side, so a gap of two spacings is the least that
        // takes it without a shove. The ends of the chain have no neighbour and count as free.
        return index >= 1 && index < track.count() && track.gapBehind(index) < 2 * kSpacing;
    };
    const int place = track.ball(touched).pathIndex;

    Landing landing{place - kSpacing, nullptr};
    if (side == Flight::Side::Ahead) {
        // With a spacing of 20, a shot ahead of a ball at 100 lands at 120. A next ball at 130
        // leaves a gap of only 30, less than 40, and is shoved.
        landing = {place + kSpacing, leavesNoRoom(touched + 1) ? track.balls[touched + 1] : nullptr};
    } else if (touched == 0) {
        landing.pathIndex += kRearTuck;
    } else if (leavesNoRoom(touched)) {
        // In a tight gap the place is measured from the ball behind, and the touched ball itself
        // gives way. With a spacing of 20 and balls at 100 and 120, a shot behind the second lands
        // at 120 and shoves it.
        landing = {track.ball(touched - 1).pathIndex + kSpacing, track.balls[touched]};
    }

    // Keeps the place on the path, because insertBall and motionFinished look it up with
    // track.point. On a path of length 500, a landing at 505 becomes 498.
    if (landing.pathIndex < 0) {
        landing.pathIndex = kIndexBeforeStart;
    } else if (landing.pathIndex >= track.length()) {
        landing.pathIndex = track.length() - 2;
    }
    return landing;
}

} // namespace

void Flight::launch(BallPtr ball) {
    if (isColour(ball->type)) {
        field_.effects().startTrail(*ball);
    }
    flyingBalls_.push_back(std::move(ball));
}

void Flight::shootBall(float seconds) {
    if (flyingBalls_.empty()) {
        field_.gun().keepColourOnBoard();
        return;
    }
    for (BallPtr& ball : flyingBalls_) {
        if (!isOnScreen(*ball)) {
            field_.onMiss(*ball);
            bubbleFllowerMoveFinished(*ball);
            // Only empties the slot, since erasing here would upset the running loop. The empty
            // slots are swept out afterwards.
            ball = nullptr;
            continue;
        }
        const FlightStep step = field_.fly(ball, seconds);
        if (step == FlightStep::Lands) {
            ball = nullptr;
        } else if (step == FlightStep::IsSpent) {
            bubbleFllowerMoveFinished(*std::exchange(ball, nullptr));
            // The shots after this one are not moved until the next call.
            break;
        } else if (step == FlightStep::EndsAllShots) {
            // The slots emptied earlier in this pass must go first, as the loop below dereferences
            // each ball. The current ball is still in the list and is removed with the rest.
            std::erase(flyingBalls_, nullptr);
            for (const BallPtr& each : std::exchange(flyingBalls_, {})) {
                bubbleFllowerMoveFinished(*each);
            }
            return;
        }
    }
    std::erase(flyingBalls_, nullptr);
}

void Flight::bubbleFllowerMoveFinished(Ball& ball) {
    field_.effects().getShootParticle(ball.type).stopSystem();
    ball.removeFromParent();
}

FlightStep Flight::flyOrLand(const BallPtr& ball, float seconds) {
    ParticleSystem& trail = field_.effects().getShootParticle(ball->type);
    const auto hit = cheackcollision(*ball);
    if (!hit) {
        ball->updateShootBall(seconds);
        trail.setPosition(ball->getMXY());
        return FlightStep::FliesOn;
    }
    // A fast ball is found well inside the one it hit; the side is judged from where they first touched.
    ball->moveBall(static_cast<int>(distance(getBallFromIndex(*hit).getMXY(), ball->getMXY())));
    insertBall(ball, *hit, sideOf(*ball, *field_.board().find(hit->pathName), hit->ballIndex));
    // Only the trail ends here. The ball stays in the scene to slide into its place, so
    // bubbleFllowerMoveFinished, which would remove it, is not called.
    trail.stopSystem();
    return FlightStep::Lands;
}

std::optional<PathFlagPoint> Flight::cheackcollision(const Ball& shot) {
    for (const Track& track : field_.board().tracks()) {
        for (int i = 0; i < track.count(); ++i) {
            const Ball& ball = track.ball(i);
            const Point apart = ball.getMXY() - shot.getMXY();
            // Takes the first ball in reach by track and index. Balls at the very start of the
            // path cannot be hit, and the cover test looks at the place that the shot would take,
            // not at where it is now.
            if (dot(apart, apart) < kHitDistance * kHitDistance && ball.pathIndex >= kFirstHittableIndex &&
                !track.isCovered(getInsertBallPosition(shot, track, i))) {
                return PathFlagPoint{.ballIndex = i, .pathName = track.name()};
            }
        }
    }
    return std::nullopt;
}

int Flight::getInsertBallPosition(const Ball& shot, const Track& track, int touched) {
    return landingAt(track, touched, sideOf(shot, track, touched)).pathIndex;
}

Ball& Flight::getBallFromIndex(const PathFlagPoint& hit) {
    return field_.board().find(hit.pathName)->ball(hit.ballIndex);
}

void Flight::insertBall(const BallPtr& ball, PathFlagPoint hit, Side side) {
    AudioManager::playCollision();
    Track& track = *field_.board().find(hit.pathName);
    const Landing landing = landingAt(track, hit.ballIndex, side);
    // A shot that has room clears the pair, so that no ball is shoved for it.
    track.insertingBalls = landing.shoved ? std::optional(PushPair{ball, landing.shoved}) : std::nullopt;

    hit.pathIndex = landing.pathIndex;
    ball->insertPoint = std::move(hit);
    // The callback belongs to an action that the ball itself runs, so a shared pointer in it would
    // make the ball hold itself.
    ball->runAction(sequence(moveTo(kInsertionSeconds, track.point(landing.pathIndex).position),
                             call([this, self = std::weak_ptr(ball)] { motionFinished(self.lock()); })));
}

void Flight::motionFinished(const BallPtr& ball) {
    const ChainRules& rules = field_.rules().chain;
    const PathFlagPoint hit = *std::exchange(ball->insertPoint, std::nullopt);
    Track& track = *field_.board().find(hit.pathName);

    if (rules.insertionDropsAttractions) {
        for (Track& each : field_.board().tracks()) {
            each.attractedBalls.clear();
            each.hasAttractionList = false;
        }
    }
    track.hasAttractionList = true;
    track.insertingBalls.reset();

    const PathPoint& point = track.point(hit.pathIndex);
    ball->setPathPosition(point.position, hit.pathIndex);
    Track::rotateBall(*ball, point.angle);
    // The slot is searched for afresh, because the chain may have changed during the slide and the
    // ball index of the hit may no longer fit. With balls at 80, 100 and 120, a landing at 100
    // goes in before 120, as slot 2.
    const auto ahead = std::ranges::find_if(
        track.balls, [&](const BallPtr& each) { return each->pathIndex > hit.pathIndex; });
    // Must be worked out before the insertion, which invalidates the iterator.
    const int slot = static_cast<int>(ahead - track.balls.begin());
    track.balls.insert(ahead, ball);

    if (field_.getIsExitClosed()) {
        // Its chain may have rolled out meanwhile, and the level cannot end while a ball is left.
        field_.exits().startRollOut(track);
    }
    // The new ball now sits at slot, and the one ahead of it at slot + 1. The rearmost slot is
    // settled first, and at most one of the two balls is added.
    if (slot == 0 || track.facesItsColour(slot, rules.attractGap)) {
        track.addToBallAttracted(ball);
    } else if (track.facesItsColour(slot + 1, rules.attractGap)) {
        track.addToBallAttracted(track.balls[slot + 1]);
    }
    // A match is looked for at once only when no ball is waiting to be attracted.
    if (track.attractedBalls.empty()) {
        field_.matcher().clearCheack(track, slot);
    }
}

} // namespace drova

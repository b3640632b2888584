#pragma once

#include <optional>
#include <vector>

#include "model/PathFlagPoint.h"
#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// What a frame did with a ball in flight.
enum class FlightStep {
    FliesOn,
    Lands,       ///< It is sliding into a chain.
    IsSpent,     ///< It is gone, and the balls fired after it wait for the next frame.
    EndsAllShots ///< It is gone, and so is every other ball in flight.
};

/// A shot from the gun's mouth to its place in a chain.
class Flight {
public:
    enum class Side { Ahead = 1, Behind = 2 };

    explicit Flight(GameLayer& field) : field_(field) {}

    void launch(BallPtr ball);
    std::span<const BallPtr> flyingBalls() const { return flyingBalls_; }

    /// One frame for all that is in the air.
    void shootBall(float seconds);

    /// One frame for an ordinary ball: it lands in a chain that it touches, or flies on.
    FlightStep flyOrLand(const BallPtr& ball, float seconds);

    /// The first chain ball that the shot touches and can join, rearmost first.
    std::optional<PathFlagPoint> cheackcollision(const Ball& shot);

    /// The path index at which the shot would join.
    static int getInsertBallPosition(const Ball& shot, const Track& track, int touched);

    Ball& getBallFromIndex(const PathFlagPoint& hit);

private:
    void insertBall(const BallPtr& ball, PathFlagPoint hit, Side side);
    void motionFinished(const BallPtr& ball);
    void bubbleFllowerMoveFinished(Ball& ball);

    GameLayer& field_;
    std::vector<BallPtr> flyingBalls_;
};

} // namespace drova

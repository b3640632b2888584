#pragma once

#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// Every motion of a chain that is not the steady push: like colours pulling a gap shut, the recoil when
/// they meet, the shove that makes room for a shot, and running backwards.
class GapCloser {
public:
    explicit GapCloser(GameLayer& field) : field_(field) {}

    void attractPath();
    void cheackPushCollisionPath();
    void goBackSomeStepsPath();

    /// The front segment runs back one path point for each tick.
    void startBackMotion(Track& track, int ticks, float interval);
    void backSkillPathOne() { backTickOf(1); }
    void backSkillPathTwo() { backTickOf(2); }

    /// Moves the segment that holds the ball before the index; balls pushed out at the entrance are gone.
    void findNeedBackBall(Track& track, int index, int step);

private:
    void attract(Track& track);

    /// False once the ball's attraction is over.
    bool pull(Track& track, const Ball& ball);

    void backTickOf(int number);
    void backTick(Track& track);

    GameLayer& field_;
    int recoilCountdown_ = -1; ///< Path points still to recoil. Both tracks draw on it.
};

} // namespace drova

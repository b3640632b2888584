#pragma once

#include <span>
#include <vector>

#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// Balls that are cleared together: the one that set it off, those ahead of it, then those behind.
using Run = std::vector<BallPtr>;

/// Clears three or more of a colour, and counts links (the clears of one shot) and combos (clears in a row).
class Matcher {
public:
    explicit Matcher(GameLayer& field) : field_(field) {}

    void beginShot();

    /// Looks for a run through the ball and clears it when it is long enough. Returns its length.
    int clearCheack(Track& track, int index, bool clear = true);

    /// The start is the index of the run's rearmost ball.
    void clearBall(Track& track, int start, const Run& run);

    /// Takes one ball out of its chain and bursts it.
    void removeJumpBubble(Track& track, Ball& ball);

    int combo() const { return combo_; }
    int link() const { return link_; }
    void endCombo() { combo_ = 0; }
    void endLink() { link_ = 0; }

    /// This shot keeps the combo alive whether or not it clears a run.
    void spareCombo() { shotCleared_ = true; }
    void setLaserHit(bool isLaserFlying) { laserHit_ = isLaserFlying; }

private:
    void burstRun(Track& track, BubbleTypes colour, const Run& run);
    void countLink(Point where);
    void countCombo(Point where);
    void playClearSound(const Run& run);
    void praise(Point where);

    GameLayer& field_;
    int combo_ = 0;
    int link_ = 0;
    int shotClearedCount_ = 0;
    bool shotCleared_ = false;
    bool laserHit_ = false;
};

} // namespace drova

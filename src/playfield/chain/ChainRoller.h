#pragma once

#include <cstdint>

#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// Moves the chains towards their exits: first the roll-in, then one driver for each track, which feeds
/// new balls at the rear, pushes the chain and notices the win.
class ChainRoller {
public:
    explicit ChainRoller(GameLayer& field);

    void startRollIn();

    /// Every restart is the same: one tick at once, then one for each interval. It is refused while held.
    void restartDriver(Track& track, float interval);
    void startVeskRollDriver(Track& track) { restartDriver(track, intervalOf(track.speed)); }
    void stopVeskRollDriver(const Track& track);
    static float intervalOf(int milliseconds) { return static_cast<float>(milliseconds) / 1000; }

    /// Stills the chains until release; nothing can restart a driver in between.
    void hold();
    void release();
    bool isHeld() const { return isHeld_; }

    void ballRollDriverPathOne() { tickTrack(1); }
    void ballRollDriverPathTwo() { tickTrack(2); }

    /// Moves the segment that begins at the index, and starts the loss when the chain reaches its exit.
    void pushBallFromPath(Track& track, int start, int step);

    /// Switches the hurry for a short chain on and off.
    void checkCatchUp();
    bool catchUpMode() const { return catchUpMode_; }

private:
    void ballRollIn();
    void rollInFurther(Track& track);
    void tickTrack(int number);
    void tick(Track& track);
    bool hasRoomAtRear(const Track& track) const;
    void windDown(Track& track);
    void startAutoBack(Track& track);

    GameLayer& field_;
    bool isHeld_ = false;
    bool catchUpMode_ = false;
    std::int64_t createdTime_;
    std::int64_t autoBackTime_;
};

} // namespace drova

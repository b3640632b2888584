#pragma once

#include "playfield/chain/Track.h"

namespace drova {

class GameLayer;

/// How a level is lost: the holes warn as a chain comes near, and once one is reached, or a limit is
/// passed, every ball rolls out through them.
class Exits {
public:
    explicit Exits(GameLayer& field) : field_(field) {}

    /// The watch on the holes. It ends for good with the level, or when it finds the board empty.
    void runMapExitAnimation();

    /// Starts the loss when the track's front ball stands at its exit.
    void testExit(Track& track);

    /// Starts the loss on every track.
    void gameLoser();

    void startRollOut(Track& track);
    void PathOneRollOut() { rollOutOf(1); }
    void PathTwoRollOut() { rollOutOf(2); }

private:
    void rollOutOf(int number);
    void rollOut(Track& track);

    GameLayer& field_;
};

} // namespace drova

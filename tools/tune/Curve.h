#pragma once

#include "tune/Trial.h"

namespace drova::tune {

/// What a level is meant to be like. The tuner finds the numbers that make it so.
struct Intent {
    /// The bot's.
    double winRate;

    /// Where this is above 0, the level is eased until the casual player wins as often, whatever the bot
    /// does.
    double casualWinRate;

    /// Of a game that the bot wins.
    double seconds;

    /// Milliseconds a tick. The tuner slows a level as far as it must, but hurries it by no more than the
    /// leeway, so that no level is a shock after its neighbours.
    double speed;
    double leeway;

    /// A limit is at least this many times what the bot usually needs.
    double slack;
};

/// The game's difficulty curve, at the draft's place in its mode.
Intent intentFor(const Draft& draft);

} // namespace drova::tune

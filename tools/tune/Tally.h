#pragma once

#include "tune/Trial.h"

namespace drova::tune {

/// Games won out of games played.
struct Rate {
    int won = 0;
    int played = 0;

    double percent() const { return played > 0 ? 100.0 * won / played : 0; }
};

/// How the three players did on one level, or on several taken together.
struct Tally {
    Rate bot;
    Rate casual;
    Rate random;

    // Of the bot's won games.
    double secondsWon = 0;
    int starsWon = 0;
    int threeStarWins = 0;
    int winsUnderNormalTime = 0;

    double seconds() const { return bot.won > 0 ? secondsWon / bot.won : 0; }
    double stars() const { return bot.won > 0 ? 1.0 * starsWon / bot.won : 0; }

    Tally& operator+=(const Tally& other);
};

/// The bot plays this many games, and the two other players half as many. Throws std::runtime_error when a
/// game does not end.
Tally measureLevel(const Draft& draft, int games);

} // namespace drova::tune

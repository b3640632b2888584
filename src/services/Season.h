#pragma once

#include "services/GameModes.h"

namespace drova {

/// Levels come in seasons of a hundred, and a season opens when the player has earned it.
class Season {
public:
    static constexpr int kLevels = 100;
    static constexpr int kPuzzleSeasons = 5;
    static constexpr int kClassicSeasons = 3;

    /// The number of the level before the season's first.
    static int getBaseNumber(int season);
    static int getSeasonId(int level);

    /// How many Puzzle seasons a total of stars opens; 1 for any other mode.
    static int getUnlockSeason(GameModes mode, int stars);

    /// How many Classic seasons a count of open levels opens; 1 for any other mode.
    static int getUnlockClassicSeason(GameModes mode, int levels);
};

} // namespace drova

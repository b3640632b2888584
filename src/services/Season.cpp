/*
 * Converts between level and season numbers, both counted from 1, and works out how many seasons a
 * player's earnings open.
 */
#include "services/Season.h"

#include <algorithm>
#include <array>
#include <span>

namespace drova {

namespace {

// Both tables must ascend, because seasonsOpenedBy searches them by halving.
constexpr std::array<int, Season::kPuzzleSeasons> kStarsToOpen{0, 50, 100, 150, 250};
constexpr std::array<int, Season::kClassicSeasons> kLevelsToOpen{0, 50, 100};

/// Seasons and levels come from the settings, where any number may stand.
int withinReason(int number) {
    // Keeps the product in getBaseNumber within an int: at most 99,999,900.
    constexpr int kFarthest = 1'000'000;
    return std::clamp(number, -kFarthest, kFarthest);
}

int seasonsOpenedBy(int earned, std::span<const int> thresholds) {
    // Counts the thresholds at or below the earnings, so exactly 100 stars open three seasons.
    const auto reached = std::ranges::upper_bound(thresholds, earned) - thresholds.begin();
    return std::max(1, static_cast<int>(reached));
}

} // namespace

int Season::getBaseNumber(int season) {
    return kLevels * (withinReason(season) - 1);
}

int Season::getSeasonId(int level) {
    // Level 100 gives 99 / 100 + 1 = 1, and level 101 gives 2.
    return (withinReason(level) - 1) / kLevels + 1;
}

int Season::getUnlockSeason(GameModes mode, int stars) {
    return mode == GAME_MODE_PUZZLE ? seasonsOpenedBy(stars, kStarsToOpen) : 1;
}

int Season::getUnlockClassicSeason(GameModes mode, int levels) {
    return mode == GAME_MODE_CLASSIC ? seasonsOpenedBy(levels, kLevelsToOpen) : 1;
}

} // namespace drova

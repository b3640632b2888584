#pragma once

#include <array>
#include <optional>

#include "tune/Trial.h"

namespace drova::tune {

/// The cells of a row that tuning decides.
struct Numbers {
    static Numbers of(const pack::LevelRow& row);
    void writeTo(pack::LevelRow& row) const;

    std::array<pack::Goal, 4> goals;
    int speed = 0;
    int target = 0;
    int maxTime = 0;
    int maxShots = 0;
    int normalTime = 0;
};

/// Plays the level some two hundred times, and finds the numbers that make it what the curve intends. The
/// map, the colours, the skills and the kinds of goal and of limit are the designer's, and stay.
Numbers tuneLevel(const Draft& draft);

/// The row's seed if it still wins, or else the first that does. Nothing when the level seems unwinnable.
std::optional<std::int64_t> findWinningSeed(const Draft& draft);

} // namespace drova::tune

#pragma once

#include <cstdint>

namespace drova {

/// What happened in one game. It is added to the player's totals when the game screen is left.
struct StatisticsData {
    /// A game that begins now.
    static StatisticsData make();

    /// These two only ever raise their count.
    void setBestCombCount(int count);
    void setBestLinkCount(int count);

    /// Whole seconds since the game began.
    int getPlayTime() const;

    int bestCombCount = 0;
    int bestLinkCount = 0;
    int shootBubbleCount = 0;
    int clearBubbleCount = 0;
    int combCount = 0;
    int linkCount = 0;
    std::int64_t startTime = 0;
};

} // namespace drova

#pragma once

namespace drova {

/// The sums on which the modes agree. A mode's own statistics class replaces those that it counts otherwise.
struct ScoreFormulas {
    static constexpr int kPointsForSpareSecond = 50;

    /// A longer run is worth more for each of its balls.
    static constexpr int countJumpScore(int balls) {
        return balls * (balls <= 3 ? 20 : balls == 4 ? 40 : 60);
    }
    static constexpr int countCombScore(int step) { return 50 * step; }
    static constexpr int countLinkRemoveScore(int link) { return 100 * link; }
    static constexpr int countFallScore(int balls) { return 50 * balls; }

    static constexpr unsigned countTotalScore(int spareSeconds, unsigned score) {
        return score + static_cast<unsigned>(kPointsForSpareSecond * spareSeconds);
    }

    static constexpr int countStars(int score, int targetScore) {
        const int surplus = score - targetScore;
        return surplus >= 8000 ? 3 : surplus > 4000 ? 2 : 1;
    }
};

} // namespace drova

#pragma once

#include "playfield/ScoreFormulas.h"

namespace drova {

/// Arcade pays the same for each ball however long the run, and less for a combo.
struct ArcadeStatistics : ScoreFormulas {
    static constexpr int countJumpScore(int balls) { return 20 * balls; }
    static constexpr int countCombScore(int step) { return 30 * step - 30; }
};

} // namespace drova

#pragma once

#include "playfield/ScoreFormulas.h"

namespace drova {

/// Puzzle's score formulas, which are the common ones.
struct PuzzleStatistics : ScoreFormulas {};

} // namespace drova

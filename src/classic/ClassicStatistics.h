#pragma once

#include "playfield/ScoreFormulas.h"

namespace drova {

/// Classic counts as all the modes do, but credits only the combo bonus.
struct ClassicStatistics : ScoreFormulas {};

} // namespace drova

#pragma once

#include <vector>

#include "pack/sound/Score.h"

namespace drova::pack {

// One moment of a recording: what the left and the right speaker play.
struct StereoSample {
    float left = 0;
    float right = 0;
};

using Recording = std::vector<StereoSample>;

// Plays a score in the observatory's hall and brings it to the score's peak level. A score that makes no
// sound gives an empty recording.
Recording perform(const Score& score);

} // namespace drova::pack

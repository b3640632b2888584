/*
 * Builds both lists of counters afresh at every init, with types from 1 up, and leaves time, shots
 * and combo alone.
 */
#include "model/PlayInfo.h"

#include "model/BubbleTypes.h"

namespace drova {

namespace {

std::vector<TypeNums> zeroCounts(int types) {
    std::vector<TypeNums> counts;
    for (int type = 1; type <= types; ++type) {
        counts.emplace_back(type, 0);
    }
    return counts;
}

} // namespace

void PlayInfo::init() {
    playChains_ = zeroCounts(kLongestLink);
    playBubbles_ = zeroCounts(kColourCount);
}

} // namespace drova

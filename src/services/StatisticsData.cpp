#include "services/StatisticsData.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"

namespace drova {

StatisticsData StatisticsData::make() {
    return {.startTime = wallClock().now()};
}

void StatisticsData::setBestCombCount(int count) {
    bestCombCount = std::max(bestCombCount, count);
}

void StatisticsData::setBestLinkCount(int count) {
    bestLinkCount = std::max(bestLinkCount, count);
}

int StatisticsData::getPlayTime() const {
    // A clock that was set back during the game must not eat into the player's total.
    const std::int64_t seconds = wallClock().now() - startTime;
    return static_cast<int>(std::clamp<std::int64_t>(seconds, 0, std::numeric_limits<int>::max()));
}

} // namespace drova

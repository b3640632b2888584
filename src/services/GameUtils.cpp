/*
 * Draws whole numbers from the shared random source, which init seeds from the clock.
 */
#include "services/GameUtils.h"

#include <algorithm>
#include <cstdint>

#include "engine/Engine.h"

namespace drova {

void GameUtils::init() {
    randomSource().seed(static_cast<unsigned>(wallClock().now()));
}

int GameUtils::random(int low, int high) {
    // Counting in 64 bits avoids overflow, and a high below low leaves one choice, so random(5, 2)
    // gives 5.
    const std::int64_t choices = std::max<std::int64_t>(1, std::int64_t{high} - low + 1);
    return low + static_cast<int>(randomSource().next() % choices);
}

} // namespace drova

/*
 * Checks that `next` follows `std::rand` for the same seed, and that `strong` repeats only under
 * the same given clock.
 */
#include "engine/core/Random.h"

#include <gtest/gtest.h>

namespace drova {
namespace {

TEST(Chance, TheSeededSequenceIsThatOfRandAndStrongNumbersDoNotDisturbIt) {
    Random random(1);
    for (const unsigned seed : {0U, 1'000'000'000U, 4'000'000'000U}) {
        random.seed(seed);
        std::srand(seed);
        for (int i = 0; i < 100; ++i) {
            // Drawn before each number, so a `strong` that used up a step of the seeded sequence
            // would fail the comparison.
            random.strong();
            ASSERT_EQ(random.next(), std::rand());
        }
    }
}

TEST(Chance, StrongNumbersRepeatOnlyWithTheSameVirtualClock) {
    const auto draw = [](std::optional<std::int64_t> clock) {
        Random random(clock);
        return std::array{random.strong(), random.strong(), random.strong()};
    };
    EXPECT_EQ(draw(5), draw(5));
    EXPECT_NE(draw(5), draw(6));
    EXPECT_NE(draw(std::nullopt), draw(std::nullopt));
}

} // namespace
} // namespace drova

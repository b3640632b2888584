/*
 * Supplies two separate streams of numbers: a seeded sequence for next, and strong numbers, which
 * seed does not touch. The strong ones come from the system, or from a generator started by the
 * virtual time.
 */
#include "engine/core/Random.h"

#include <sys/random.h>

#include <bit>
#include <cerrno>
#include <system_error>

namespace drova {

Random::Random(std::optional<std::int64_t> virtualStart) : virtualStrong_(virtualStart) {
    // The C library keeps pointers into state_ from here on, which is why a Random cannot be
    // copied.
    initstate_r(1, state_.data(), state_.size(), &sequence_);
}

void Random::seed(unsigned value) {
    srandom_r(value, &sequence_);
}

int Random::next() {
    std::int32_t value = 0;
    random_r(&sequence_, &value);
    return value;
}

std::uint32_t Random::strong() {
    if (virtualStrong_) {
        // Knuth's 64-bit linear congruential generator, whose upper half is the well-mixed one.
        constexpr std::uint64_t kMultiplier = 6364136223846793005U;
        // From a start of 0 the first state is this increment, and its upper half gives 335903614.
        constexpr std::uint64_t kIncrement = 1442695040888963407U;
        *virtualStrong_ = *virtualStrong_ * kMultiplier + kIncrement;
        return static_cast<std::uint32_t>(*virtualStrong_ >> 32U);
    }
    std::array<std::uint8_t, sizeof(std::uint32_t)> bytes{};
    fillFromSystem(bytes);
    return std::bit_cast<std::uint32_t>(bytes);
}

void Random::fillFromSystem(std::span<std::uint8_t> bytes) {
    // The system may fill only part of the span or be interrupted by a signal, so the loop asks
    // for the rest.
    while (!bytes.empty()) {
        const ssize_t filled = getrandom(bytes.data(), bytes.size(), 0);
        if (filled >= 0) {
            bytes = bytes.subspan(static_cast<std::size_t>(filled));
        } else if (errno != EINTR) {
            throw std::system_error(errno, std::generic_category(), "getrandom");
        }
    }
}

} // namespace drova

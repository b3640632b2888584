#pragma once

#include <cstdint>
#include <random>

namespace drova::bot {

/// A player's own luck, apart from the game's. It uses none of the standard distributions, since those may
/// differ from one library to the next and a kept seed must play the same game everywhere.
class Dice {
public:
    explicit Dice(std::int64_t seed) : engine_(static_cast<std::uint64_t>(seed)) {}

    float between(float low, float high) {
        constexpr int kBits = 24;
        return low + (high - low) * static_cast<float>(engine_() >> (64 - kBits)) / (1 << kBits);
    }

    /// Bell-shaped about 0, with this standard deviation.
    float error(float deviation) {
        float sum = 0;
        for (int i = 0; i < 3; ++i) {
            sum += between(-deviation, deviation);
        }
        return sum;
    }

private:
    std::mt19937_64 engine_;
};

} // namespace drova::bot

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

    /// Both ends included.
    int from(int low, int high) {
        return low + static_cast<int>(engine_() % static_cast<unsigned>(high - low + 1));
    }

    bool oneIn(int count) { return from(1, count) == 1; }

    template <class List>
    auto pick(const List& list) {
        return list[from(0, static_cast<int>(std::size(list)) - 1)];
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

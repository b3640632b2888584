#pragma once

#include <cstdint>
#include <span>

namespace drova {

/// All the chance in a game. Nothing that only draws may take numbers from here.
class Random {
public:
    void seed(unsigned value);

    /// The next number of the seeded sequence, from 0 to 2^31 - 1.
    int next();

    /// A number nobody can foresee; with a virtual clock it repeats from run to run.
    std::uint32_t strong();

    /// Bytes from the system's strong generator, whatever the clock.
    static void fillFromSystem(std::span<std::uint8_t> bytes);
};

} // namespace drova

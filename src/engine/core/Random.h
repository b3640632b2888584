#pragma once

#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>

namespace drova {

/// All the chance in a game. Nothing that only draws may take numbers from here.
class Random {
public:
    /// With a virtual start time the strong numbers follow from it; without, they come from the system.
    explicit Random(std::optional<std::int64_t> virtualStart);
    Random(const Random&) = delete;
    Random& operator=(const Random&) = delete;

    void seed(unsigned value);

    /// The next number of the seeded sequence, from 0 to 2^31 - 1.
    int next();

    /// A number nobody can foresee; with a virtual clock it repeats from run to run.
    std::uint32_t strong();

    /// Bytes from the system's strong generator, whatever the clock.
    static void fillFromSystem(std::span<std::uint8_t> bytes);

private:
    // The sequence of rand(), in a state of our own: any library may draw from the C library's.
    static constexpr std::size_t kStateBytes = 128;
    alignas(std::int32_t) std::array<char, kStateBytes> state_{};
    random_data sequence_{};

    std::optional<std::uint64_t> virtualStrong_;
};

} // namespace drova

#pragma once

#include <cstdint>
#include <optional>

namespace drova {

/// The wall clock: the machine's own, or under test a virtual one that moves only with frames.
class Clock {
public:
    explicit Clock(std::optional<std::int64_t> virtualStart) : virtualStart_(virtualStart) {}

    /// Whole seconds since the epoch.
    std::int64_t now() const;

    /// A frame of this length has run.
    void advance(double seconds) { elapsed_ += seconds; }

private:
    std::optional<std::int64_t> virtualStart_;
    double elapsed_ = 0;
};

} // namespace drova

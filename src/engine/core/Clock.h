#pragma once

#include <cstdint>

namespace drova {

/// The wall clock: the machine's own, or under test a virtual one that moves only with frames.
class Clock {
public:
    /// Whole seconds since the epoch.
    std::int64_t now() const;
};

} // namespace drova

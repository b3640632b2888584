#include "engine/core/Clock.h"

#include <ctime>

namespace drova {

std::int64_t Clock::now() const {
    // Sixty sixtieths must make a second, though their sum falls a hair short.
    constexpr double kRounding = 1e-6;
    return virtualStart_ ? *virtualStart_ + static_cast<std::int64_t>(elapsed_ + kRounding)
                         : std::time(nullptr);
}

} // namespace drova

#include "engine/core/Random.h"

#include <sys/random.h>

#include <cerrno>
#include <system_error>

namespace drova {

void Random::fillFromSystem(std::span<std::uint8_t> bytes) {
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

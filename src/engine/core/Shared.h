#pragma once

#include <memory>

namespace drova {

namespace detail {
/// Has the engine call this when it shuts down, after the last scene has gone.
void atEngineShutdown(void (*cleanUp)());

/// Makes those calls, the latest first, and forgets them.
void runShutdownCalls();
} // namespace detail

/// The one T of a launch: made on first use, and gone with the engine so that the next launch starts clean.
template <class T>
class Shared {
public:
    static T& get() {
        if (!instance_) {
            instance_ = std::make_unique<T>();
            detail::atEngineShutdown(&purge);
        }
        return *instance_;
    }

    static void purge() { instance_.reset(); }

private:
    static inline std::unique_ptr<T> instance_;
};

} // namespace drova

#pragma once

#include <functional>
#include <string_view>

namespace drova {

/// Names one of a node's timers. The name must be a literal; the index tells apart timers that share it.
struct TimerKey {
    constexpr TimerKey(const char* timerName, int timerIndex = 0) : name(timerName), index(timerIndex) {}
    bool operator==(const TimerKey&) const = default;

    std::string_view name;
    int index;
};

using TimerCallback = std::function<void(float seconds)>;

} // namespace drova

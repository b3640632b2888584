#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>

namespace drova::stress {

/// Something that the game must never do.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

void require(bool holds, const std::string& otherwise);

/// A copy of this program that does one piece of work, so that a crash or a leak has a known culprit.
/// No game may be running when it is made. It is killed if it still runs when this goes.
class Child {
public:
    /// An exception is printed and counts as failure, as does work that never ends.
    explicit Child(const std::function<void()>& work);
    ~Child() { kill(); }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    bool isRunning();

    /// Waits for its end.
    bool succeeds();

    /// As kill -9. False when it had already ended.
    bool kill();

private:
    void collect(int waitOptions);

    pid_t id_;
    std::optional<int> status_;
};

} // namespace drova::stress

#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace drova {

/// Something a node has done every frame: an action, its update or a timer.
///
/// The node and the queue share it, so a task that is stopped from within its own call-back stays alive.
class Task {
public:
    Task();
    virtual ~Task() = default;

    virtual void tick(float seconds) = 0;

    bool isAwake() const { return awake_; }

    /// Its place in the frame becomes that of the other, which it replaces.
    void takeTurnOf(const Task& other) { turn_ = other.turn_; }

private:
    friend class TaskQueue;

    std::uint64_t turn_;
    bool awake_ = false;
    bool queued_ = false;
};

/// The tasks of one kind whose nodes are on stage, in the order in which they were made.
class TaskQueue {
public:
    /// It takes part from the next tick on.
    void wake(std::shared_ptr<Task> task);
    void suspend(Task& task);

    void tick(float seconds);

    /// Ticks only those that were woken since the last tick began.
    void tickNewcomers(float seconds);

    /// Lets go of the suspended tasks. Not to be called from a task.
    void sweep();

private:
    void admitNewcomers();

    std::vector<std::shared_ptr<Task>> tasks_;
    std::vector<std::shared_ptr<Task>> newcomers_;
    std::vector<std::shared_ptr<Task>> leavers_;
    bool anySuspended_ = false;
};

} // namespace drova

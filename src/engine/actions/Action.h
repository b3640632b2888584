#pragma once

#include <memory>

namespace drova {

class Node;

/// Sums of time steps fall short of the durations they should match by rounding. This much is forgiven.
constexpr double kTimeSlack = 2e-6;

/// A change that a node goes through over time.
///
/// An action is started on its node and then updated with its progress, from 0 on its first step to
/// exactly 1 on its last.
class Action {
public:
    explicit Action(float duration) : duration_(duration) {}
    virtual ~Action() = default;

    float duration() const { return duration_; }

    virtual void startWithTarget(Node& target) { target_ = &target; }
    virtual void update(float progress) = 0;

    /// Updates it to the given time since its start. True when that is its end.
    virtual bool playTo(double seconds);

    /// It was stopped, perhaps from within one of its own steps, and must start no further step.
    virtual void cancel() {}

protected:
    Node& target() const { return *target_; }

private:
    float duration_;
    Node* target_ = nullptr;
};

using ActionPtr = std::unique_ptr<Action>;

} // namespace drova

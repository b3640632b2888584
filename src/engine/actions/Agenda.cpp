/*
 * Runs what a node does over time by wrapping its actions, timers and update in tasks and handing
 * them to a scheduler's queue for each kind. Agenda and queue share a task, so a drop first
 * suspends it in the queue and then takes it off the agenda's list; the queue lets go of it in its
 * sweep. While no scheduler is set, tasks only gather here, and waking the agenda queues them. A
 * finished action, or a timer that fires once, drops itself through the agenda from inside its own
 * tick.
 */
#include "engine/actions/Agenda.h"

#include <algorithm>

#include "engine/actions/Scheduler.h"
#include "engine/scene/Node.h"

namespace drova {

namespace {

/// A node's update, called with each frame's seconds.
class Update final : public Task {
public:
    explicit Update(Node& node) : node_(node) {}
    void tick(float seconds) override { node_.update(seconds); }

private:
    Node& node_;
};

/// The task outlives its place in the list, so whatever its destruction sets off finds the list in order.
template <class Kind>
void removeTask(std::vector<std::shared_ptr<Kind>>& tasks, const Kind& task) {
    // Compares addresses, and the result is used untested, so the task must be in the list.
    const auto place = std::ranges::find(tasks, &task, [](const auto& held) { return held.get(); });
    const auto removed = std::move(*place);
    tasks.erase(place);
}

} // namespace

/// An action played on the agenda's node by the seconds that have passed since its first frame.
class Agenda::RunningAction final : public Task {
public:
    RunningAction(Agenda& agenda, ActionPtr action, int tag)
        : agenda_(&agenda), action_(std::move(action)), tag_(tag) {}

    int tag() const { return tag_; }

    void tick(float seconds) override {
        // The first tick counts for nothing, so an action starts at zero however long that frame
        // was. With frames of 0.1 s it is played to 0, then 0.1, then 0.2.
        elapsed_ += started_ ? seconds : 0;
        started_ = true;
        // The action may have been stopped from within playTo; cancel has then cleared the agenda,
        // and a second drop would look for a task that is no longer listed.
        if (action_->playTo(elapsed_) && agenda_ != nullptr) {
            agenda_->dropAction(*this);
        }
    }

    void cancel() {
        agenda_ = nullptr;
        action_->cancel();
    }

private:
    Agenda* agenda_; ///< Null once it has been dropped.
    ActionPtr action_;
    double elapsed_ = 0;
    int tag_;
    bool started_ = false;
};

/// A call-back for each interval that has passed, or for each frame; a timer that fires once then goes.
class Agenda::Timer final : public Task {
public:
    Timer(Agenda& agenda, TimerKey key, float interval, Firing firing, TimerCallback callback)
        : agenda_(agenda), key_(key), callback_(std::move(callback)), interval_(interval), firing_(firing) {}

    TimerKey key() const { return key_; }

    void tick(float seconds) override {
        // The first tick only arms the timer, so the interval is counted from that frame and not
        // from the call that added it.
        if (!armed_) {
            armed_ = true;
        } else if (interval_ > kTimeSlack) {
            fireForEachInterval(seconds);
        } else {
            fire(seconds);
        }
    }

private:
    void fireForEachInterval(float seconds) {
        elapsed_ += seconds;
        // A long frame fires several times: with an interval of 0.5, a frame of 1.2 s fires twice
        // and carries 0.2. The call-back may stop its own timer, which the test for being awake
        // notices before the next round.
        while (isAwake() && elapsed_ + kTimeSlack >= interval_) {
            // A rest that is only rounding is not carried, or in the long run it would shift a firing.
            const double rest = elapsed_ - interval_;
            elapsed_ = rest < kTimeSlack ? 0 : rest;
            fire(interval_);
        }
    }

    void fire(float seconds) {
        if (firing_ == Firing::Once) {
            // Dropped before the call-back runs, so that the call-back can add a timer under the
            // same key without this one being found and replaced. The queue's share keeps the
            // timer alive meanwhile.
            agenda_.dropTimer(*this);
        }
        callback_(seconds);
    }

    Agenda& agenda_;
    TimerKey key_;
    TimerCallback callback_;
    double elapsed_ = 0;
    float interval_;
    Firing firing_;
    bool armed_ = false;
};

Agenda::~Agenda() {
    stopActions();
    // The queue may hold the timers and the update until its next sweep, and they refer to this
    // agenda and its node, so they must be asleep before either is gone.
    suspend();
}

void Agenda::wake(Scheduler& scheduler) {
    scheduler_ = &scheduler;
    for (const auto& action : actions_) {
        scheduler.actions.wake(action);
    }
    for (const auto& timer : timers_) {
        scheduler.timers.wake(timer);
    }
    if (update_) {
        scheduler.updates.wake(update_);
    }
}

void Agenda::suspend() {
    if (scheduler_ == nullptr) {
        return;
    }
    for (const auto& action : actions_) {
        scheduler_->actions.suspend(*action);
    }
    for (const auto& timer : timers_) {
        scheduler_->timers.suspend(*timer);
    }
    if (update_) {
        scheduler_->updates.suspend(*update_);
    }
    scheduler_ = nullptr;
}

void Agenda::addAction(ActionPtr action, int tag) {
    actions_.push_back(std::make_shared<RunningAction>(*this, std::move(action), tag));
    if (scheduler_ != nullptr) {
        scheduler_->actions.wake(actions_.back());
    }
}

void Agenda::stopAction(int tag) {
    // Several actions may bear the tag; only the one added first is stopped.
    const auto found = std::ranges::find(actions_, tag, &RunningAction::tag);
    if (found != actions_.end()) {
        dropAction(**found);
    }
}

void Agenda::dropAction(RunningAction& action) {
    action.cancel();
    if (scheduler_ != nullptr) {
        scheduler_->actions.suspend(action);
    }
    removeTask(actions_, action);
}

void Agenda::addTimer(TimerKey key, float interval, Firing firing, TimerCallback callback) {
    auto timer = std::make_shared<Timer>(*this, key, interval, firing, std::move(callback));
    if (Timer* replaced = findTimer(key)) {
        // The turn is copied while the old timer still exists. The new one keeps its place in the
        // frame but starts unarmed, with its interval counted afresh.
        timer->takeTurnOf(*replaced);
        dropTimer(*replaced);
    }
    if (scheduler_ != nullptr) {
        scheduler_->timers.wake(timer);
    }
    timers_.push_back(std::move(timer));
}

void Agenda::stopTimer(TimerKey key) {
    if (Timer* timer = findTimer(key)) {
        dropTimer(*timer);
    }
}

void Agenda::stopTimers() {
    while (!timers_.empty()) {
        dropTimer(*timers_.back());
    }
}

Agenda::Timer* Agenda::findTimer(TimerKey key) const {
    const auto found = std::ranges::find(timers_, key, &Timer::key);
    return found == timers_.end() ? nullptr : found->get();
}

void Agenda::dropTimer(Timer& timer) {
    if (scheduler_ != nullptr) {
        scheduler_->timers.suspend(timer);
    }
    removeTask(timers_, timer);
}

void Agenda::startUpdate(Node& node) {
    if (update_) {
        return;
    }
    update_ = std::make_shared<Update>(node);
    if (scheduler_ != nullptr) {
        scheduler_->updates.wake(update_);
    }
}

void Agenda::stopUpdate() {
    if (update_ && scheduler_ != nullptr) {
        scheduler_->updates.suspend(*update_);
    }
    update_.reset();
}

} // namespace drova

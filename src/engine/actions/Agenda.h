/*
 * Holds the actions, timers and single update of a node, and lends them to a scheduler between
 * wake and suspend. Whatever is added while no scheduler is set stays in the lists until the next
 * wake. Actions are stopped by a tag that several may share, whereas a timer's key is unique here,
 * since adding a timer replaces the one that has its key.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/TimerKey.h"

namespace drova {

class Task;
struct Scheduler;

/// The actions, the update and the timers of one node. They wait until the agenda is woken.
class Agenda {
public:
    enum class Firing { Once, Repeatedly };

    Agenda() = default;
    ~Agenda();
    Agenda(const Agenda&) = delete;
    Agenda& operator=(const Agenda&) = delete;

    void wake(Scheduler& scheduler);
    void suspend();

    void addAction(ActionPtr action, int tag);
    void stopAction(int tag);
    bool hasActions() const { return !actions_.empty(); }
    // Takes the last action anew each round, because every drop changes the list.
    void stopActions() {
        while (hasActions()) {
            dropAction(*actions_.back());
        }
    }

    void addTimer(TimerKey key, float interval, Firing firing, TimerCallback callback);
    void stopTimer(TimerKey key);
    void stopTimers();
    bool hasTimer(TimerKey key) const { return findTimer(key) != nullptr; }

    void startUpdate(Node& node);
    void stopUpdate();

private:
    class RunningAction;
    class Timer;

    Timer* findTimer(TimerKey key) const;
    void dropAction(RunningAction& action);
    void dropTimer(Timer& timer);

    Scheduler* scheduler_ = nullptr; ///< Null while the agenda waits.
    std::vector<std::shared_ptr<RunningAction>> actions_;
    std::vector<std::shared_ptr<Timer>> timers_;
    std::shared_ptr<Task> update_;
};

} // namespace drova

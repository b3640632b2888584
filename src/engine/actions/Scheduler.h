#pragma once

#include "engine/actions/Task.h"

namespace drova {

/// All that the nodes on stage do in a frame: their actions, then their updates, then their timers.
struct Scheduler {
    void tick(float seconds) {
        actions.tick(seconds);
        updates.tick(seconds);
        timers.tick(seconds);
        // A timer scheduled by another is last in line, and so has its first tick in the same frame.
        timers.tickNewcomers(seconds);
    }

    void sweep() {
        actions.sweep();
        updates.sweep();
        timers.sweep();
    }

    TaskQueue actions;
    TaskQueue updates;
    TaskQueue timers;
};

} // namespace drova

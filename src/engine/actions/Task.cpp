#include "engine/actions/Task.h"

#include <algorithm>

namespace drova {

namespace {
std::uint64_t tasksMade = 0;
}

Task::Task() : turn_(tasksMade++) {}

void TaskQueue::wake(std::shared_ptr<Task> task) {
    task->awake_ = true;
    if (!task->queued_) {
        task->queued_ = true;
        newcomers_.push_back(std::move(task));
    }
}

void TaskQueue::suspend(Task& task) {
    task.awake_ = false;
    anySuspended_ = true;
}

void TaskQueue::tick(float seconds) {
    admitNewcomers();
    // Call-backs only add newcomers and lower flags, so this list holds still while they run.
    for (const auto& task : tasks_) {
        if (task->awake_) {
            task->tick(seconds);
        }
    }
}

void TaskQueue::tickNewcomers(float seconds) {
    for (std::size_t i = 0, count = newcomers_.size(); i < count; ++i) {
        if (Task& task = *newcomers_[i]; task.awake_) {
            task.tick(seconds);
        }
    }
}

void TaskQueue::sweep() {
    // What a task's call-back owns may suspend further tasks as it is destroyed.
    while (anySuspended_) {
        anySuspended_ = false;
        admitNewcomers();
        for (auto& task : tasks_) {
            if (!task->awake_) {
                task->queued_ = false;
                leavers_.push_back(std::move(task));
            }
        }
        std::erase(tasks_, nullptr);
        leavers_.clear();
    }
}

void TaskQueue::admitNewcomers() {
    for (auto& task : newcomers_) {
        const auto place = std::ranges::upper_bound(tasks_, task->turn_, {}, &Task::turn_);
        tasks_.insert(place, std::move(task));
    }
    newcomers_.clear();
}

} // namespace drova

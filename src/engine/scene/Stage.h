#pragma once

#include <memory>
#include <vector>

#include "engine/actions/Scheduler.h"

namespace drova {

class Node;

/// What nodes need from the director: their turn in each frame, and a place to stay once they are removed.
class Stage {
public:
    Stage();
    ~Stage();
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;

    /// Null when no engine is running.
    static Stage* current() { return current_; }

    Scheduler& scheduler() { return scheduler_; }

    void keepUntilFrameEnds(std::shared_ptr<Node> node);

    /// Lets go of the removed nodes and the stopped tasks. No call-back may be running.
    void release();

private:
    static inline Stage* current_ = nullptr;

    Scheduler scheduler_;
    std::vector<std::shared_ptr<Node>> removed_;
};

} // namespace drova

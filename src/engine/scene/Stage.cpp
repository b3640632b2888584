#include "engine/scene/Stage.h"

#include "engine/scene/Node.h"

namespace drova {

Stage::Stage() {
    current_ = this;
}

Stage::~Stage() {
    release();
    current_ = nullptr;
}

void Stage::keepUntilFrameEnds(std::shared_ptr<Node> node) {
    removed_.push_back(std::move(node));
}

void Stage::release() {
    scheduler_.sweep();
    // One at a time, because a node's destructor may remove further nodes.
    while (!removed_.empty()) {
        const auto node = std::move(removed_.back());
        removed_.pop_back();
    }
}

} // namespace drova

/*
 * Delivers input by first listing the listening nodes of a scene and then calling them in that
 * order. Handlers can change the scene in the middle of an event, so a node is checked again just
 * before it is called. A touch that begins leaves its claimants in a list, and later moves and the
 * end go to that list without another search of the scene.
 */
#include "engine/input/InputRouter.h"

#include <algorithm>
#include <utility>

#include "engine/scene/Node.h"

namespace drova {

namespace {

using Listens = bool (*)(const Node&);

bool takesTouches(const Node& node) {
    return node.isOnStage() && node.getTouchMode() != TouchMode::Off;
}

bool takesKeys(const Node& node) {
    return node.isOnStage() && node.areKeysEnabled();
}

// Relies on the children being sorted by rising z-order. With children at -1, 0 and 2 the order is
// 2, 0, the node itself, then -1. An invisible node hides its whole subtree from input.
void collectTopmostFirst(Node& node, Listens listens, std::vector<Node*>& found) {
    if (!node.isVisible()) {
        return;
    }
    const auto children = node.getChildren();
    auto child = children.rbegin();
    for (; child != children.rend() && (*child)->getZOrder() >= 0; ++child) {
        collectTopmostFirst(**child, listens, found);
    }
    if (listens(node)) {
        found.push_back(&node);
    }
    for (; child != children.rend(); ++child) {
        collectTopmostFirst(**child, listens, found);
    }
}

/// The pointers hold for the whole event, since a node that is removed stays alive until the frame ends.
std::vector<Node*> listenersOf(Node& scene, Listens listens) {
    std::vector<Node*> found;
    collectTopmostFirst(scene, listens, found);
    return found;
}

void sendKey(Node& scene, void (Node::*handler)(Key), Key key) {
    for (Node* node : listenersOf(scene, takesKeys)) {
        if (takesKeys(*node)) {
            (node->*handler)(key);
        }
    }
}

} // namespace

void InputRouter::touchDown(Node& scene, Point location) {
    cancelTouch();
    finger_ = location;
    for (Node* node : listenersOf(scene, takesTouches)) {
        // Read before the handler runs, since the handler may change the node's mode.
        const bool swallows = node->getTouchMode() == TouchMode::Swallow;
        if (takesTouches(*node) && node->onTouchBegan({location, location})) {
            claimants_.emplace_back(*node);
            if (swallows) {
                break;
            }
        }
    }
}

void InputRouter::touchMove(Point location) {
    tellClaimants([touch = moveFingerTo(location)](Node& node) { node.onTouchMoved(touch); });
}

void InputRouter::touchUp(Point location) {
    tellClaimants([touch = moveFingerTo(location)](Node& node) { node.onTouchEnded(touch); });
    claimants_.clear();
}

void InputRouter::cancelTouch() {
    // The list is emptied before the first call, so a handler that cancels again finds nothing to
    // do. Claimants that have since turned touches off are still told.
    for (const Link<Node>& claimant : std::exchange(claimants_, {})) {
        if (claimant && claimant->isOnStage()) {
            claimant->onTouchCancelled();
        }
    }
}

void InputRouter::keyDown(Node& scene, Key key) {
    sendKey(scene, &Node::onKeyPressed, key);
}

void InputRouter::keyUp(Node& scene, Key key) {
    sendKey(scene, &Node::onKeyReleased, key);
}

Touch InputRouter::moveFingerTo(Point location) {
    // The braces evaluate from left to right and the exchange yields the old place: from (10, 10)
    // to (14, 10), delta() is (4, 0).
    return {location, std::exchange(finger_, location)};
}

/// By index, because a claimant may cancel the touch and so empty the list.
template <class Message>
void InputRouter::tellClaimants(Message tell) {
    for (std::size_t i = 0; i < claimants_.size(); ++i) {
        if (Node* node = claimants_[i].get(); node != nullptr && takesTouches(*node)) {
            tell(*node);
        }
    }
}

} // namespace drova

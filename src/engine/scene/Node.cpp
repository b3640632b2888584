/*
 * Keeps the scene tree: who owns whom, drawing order, coordinates, and the stage state that
 * decides when actions and timers run. Parents own their children, while the way back up is a bare
 * pointer that removal and destruction have to clear. News of entering and leaving the stage
 * reaches a node first and then its children, and visit() carries place and opacity down the same
 * way. Sorting is put off until getChildren() is called, so code that depends on drawing order
 * must go through it and not read children_ directly.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/scene/Stage.h"

namespace drova {

Node::Node() = default;

Node::~Node() {
    lifetime_.reset();
    // A child that someone else still holds outlives this node and would otherwise keep a dangling
    // parent.
    for (const auto& child : children_) {
        child->parent_ = nullptr;
    }
}

// The tree

void Node::adopt(std::shared_ptr<Node> child, int z) {
    Node& node = *child;
    // Leaves the old parent without clean-up, so a node that moves within the tree keeps its
    // actions and timers.
    node.removeFromParent(false);
    node.parent_ = this;
    node.z_ = z;
    node.arrival_ = childrenAdded_++;
    // An equal depth keeps the list sorted, as the newcomer has the highest arrival number. After
    // depths 0 and 5, adding 5 keeps the flag and adding 3 clears it.
    childrenSorted_ = childrenSorted_ && (children_.empty() || children_.back()->z_ <= z);
    children_.push_back(std::move(child));

    if (onStage_) {
        node.onEnter();
        // Asks again whether the node is on stage, since its own onEnter may have removed it.
        if (settled_ && node.onStage_) {
            node.onEnterTransitionDidFinish();
        }
    }
}

void Node::removeChild(Node& child, bool cleanup) {
    const auto place = std::ranges::find(children_, &child, [](const auto& held) { return held.get(); });
    if (place == children_.end()) {
        return;
    }
    // Holds the child alive through the call-backs below. It is out of the list before onExit
    // runs, but its parent is cleared only afterwards, so onExit can still reach the parent.
    auto removed = std::move(*place);
    children_.erase(place);

    if (child.onStage_) {
        child.onExit();
    }
    if (cleanup) {
        child.stopEverything();
    }
    child.parent_ = nullptr;
    if (Stage* stage = Stage::current()) {
        stage->keepUntilFrameEnds(std::move(removed));
    }
}

void Node::removeFromParent(bool cleanup) {
    if (parent_ != nullptr) {
        parent_->removeChild(*this, cleanup);
    }
}

void Node::stopEverything() {
    stopAllActions();
    unscheduleAll();
    for (const auto& child : children_) {
        child->stopEverything();
    }
}

Node* Node::getChildByTag(int tag) const {
    const auto children = getChildren();
    const auto found = std::ranges::find(children, tag, &Node::tag_);
    return found == children.end() ? nullptr : found->get();
}

Node* Node::getChildByName(std::string_view name) const {
    const auto children = getChildren();
    const auto found = std::ranges::find(children, name, &Node::name_);
    return found == children.end() ? nullptr : found->get();
}

std::span<const std::shared_ptr<Node>> Node::getChildren() const {
    if (!childrenSorted_) {
        // Arrival numbers differ among the children of one parent, so an unstable sort still gives
        // one definite order. The returned span views the list itself, and adding or removing a
        // child can invalidate it.
        std::ranges::sort(children_, {},
                          [](const auto& child) { return std::pair(child->z_, child->arrival_); });
        childrenSorted_ = true;
    }
    return children_;
}

void Node::moveToDepth(int z) {
    z_ = z;
    if (parent_ != nullptr) {
        parent_->childrenSorted_ = false;
    }
}

std::weak_ptr<const void> Node::lifetime() const {
    if (!lifetime_) {
        lifetime_ = std::make_shared<char>();
    }
    return lifetime_;
}

// Place and look

void Node::setOpacity(int opacity) {
    // Clamped before narrowing: 300 becomes 255, where a bare cast would wrap it to 44.
    color_.a = static_cast<std::uint8_t>(std::clamp(opacity, 0, kOpaque));
}

bool Node::isShown() const {
    return visible_ && (parent_ == nullptr || parent_->isShown());
}

void Node::spanWindow() {
    size_ = director().getWinSize();
    anchor_ = {0.5f, 0.5f};
    placedByCorner_ = true;
}

Point Node::anchorInPoints() const {
    return {anchor_.x * size_.width, anchor_.y * size_.height};
}

Transform Node::toParent() const {
    Transform transform = Transform::turnedClockwise(rotation_);
    transform.xAxis = transform.xAxis * scale_.x;
    transform.yAxis = transform.yAxis * scale_.y;
    const Point anchor = anchorInPoints();
    const Point pivot = placedByCorner_ ? position_ + anchor : position_;
    // Sets the origin so that the anchor lands on the pivot. An unturned 100 by 50 node at (200,
    // 100), anchored at its centre, gets the origin (150, 75); placed by its corner, its pivot is
    // (250, 125) and its origin (200, 100).
    transform.origin = pivot - transform.applyToOffset(anchor);
    return transform;
}

Transform Node::toWorld() const {
    return parent_ == nullptr ? toParent() : parent_->toWorld() * toParent();
}

Rect Node::getBoundingBox() const {
    const Transform transform = toParent();
    const Point across = transform.xAxis * size_.width;
    const Point up = transform.yAxis * size_.height;
    // Adds up the parts of both sides that run left or down of the origin. Turned 90 degrees, a
    // 100 by 50 node has sides (0, -100) and (50, 0), so the box starts 100 below the origin and
    // measures 50 by 100.
    const Point toCorner{std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
                         std::min(across.y, 0.0f) + std::min(up.y, 0.0f)};
    return {transform.origin + toCorner,
            {std::abs(across.x) + std::abs(up.x), std::abs(across.y) + std::abs(up.y)}};
}

Point Node::convertToWorldSpace(Point local) const {
    return toWorld().apply(local);
}

Point Node::convertToNodeSpace(Point world) const {
    return toWorld().undo(world);
}

Point Node::convertToWorldSpaceAR(Point fromAnchor) const {
    return convertToWorldSpace(anchorInPoints() + fromAnchor);
}

void Node::visit(Canvas& canvas, const Transform& parentToWorld, float parentOpacity) const {
    if (!visible_ || color_.a == 0) {
        return;
    }
    // Passed down as an unrounded fraction, so rounding does not build up with depth; only the pen
    // gets whole steps. Two nested nodes of opacity 128 give about 0.252, or 64.
    const float opacity = parentOpacity * color_.a / kOpaque;
    Pen pen{parentToWorld * toParent(), color_};
    pen.color.a = static_cast<std::uint8_t>(std::lround(opacity * kOpaque));

    const auto children = getChildren();
    auto child = children.begin();
    for (; child != children.end() && (*child)->z_ < 0; ++child) {
        (*child)->visit(canvas, pen.transform, opacity);
    }
    draw(canvas, pen);
    for (; child != children.end(); ++child) {
        (*child)->visit(canvas, pen.transform, opacity);
    }
}

// Actions and timers

void Node::runAction(ActionPtr action, int tag) {
    // Must come before the move, which leaves the pointer empty.
    action->startWithTarget(*this);
    agenda_.addAction(std::move(action), tag);
}

void Node::stopActionByTag(int tag) {
    agenda_.stopAction(tag);
}

void Node::schedule(TimerKey key, float interval, TimerCallback callback) {
    agenda_.addTimer(key, interval, Agenda::Firing::Repeatedly, std::move(callback));
}

void Node::scheduleOnce(TimerKey key, float delay, TimerCallback callback) {
    agenda_.addTimer(key, delay, Agenda::Firing::Once, std::move(callback));
}

void Node::unschedule(TimerKey key) {
    agenda_.stopTimer(key);
}

bool Node::isScheduled(TimerKey key) const {
    return agenda_.hasTimer(key);
}

void Node::scheduleUpdate() {
    agenda_.startUpdate(*this);
}

void Node::unscheduleUpdate() {
    agenda_.stopUpdate();
}

void Node::unscheduleAll() {
    agenda_.stopTimers();
    agenda_.stopUpdate();
}

// The stage

/// Goes by a copy of the list, since a child that hears the news may add and remove others.
template <class Visitor>
void Node::tellChildren(Visitor tell) {
    const auto sorted = getChildren();
    for (const auto& child : std::vector(sorted.begin(), sorted.end())) {
        // Skips a child that an earlier call-back removed or gave to another parent; the copy
        // still keeps it alive.
        if (child->parent_ == this) {
            tell(*child);
        }
    }
}

void Node::onEnter() {
    onStage_ = true;
    agenda_.wake(Stage::current()->scheduler());
    tellChildren([this](Node& child) {
        // A call-back may have taken this node off stage again, and a child added meanwhile has
        // already entered through adopt().
        if (onStage_ && !child.onStage_) {
            child.onEnter();
        }
    });
}

void Node::onEnterTransitionDidFinish() {
    settled_ = onStage_;
    tellChildren([](Node& child) {
        if (child.onStage_ && !child.settled_) {
            child.onEnterTransitionDidFinish();
        }
    });
}

void Node::onExit() {
    // Cleared before the children hear of it, so that a child added during the news is not brought
    // on stage.
    onStage_ = false;
    settled_ = false;
    agenda_.suspend();
    tellChildren([](Node& child) {
        if (child.onStage_) {
            child.onExit();
        }
    });
}

} // namespace drova

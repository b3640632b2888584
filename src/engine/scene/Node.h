#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/actions/Agenda.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Transform.h"
#include "engine/input/Input.h"

namespace drova {

class Canvas;
struct Pen;

/// Receives what a node has to say about itself when a scene is described.
class NodeDescription {
public:
    virtual ~NodeDescription() = default;
    virtual void text(std::string_view field, std::string_view value) = 0;
    virtual void number(std::string_view field, double value) = 0;
    virtual void flag(std::string_view field, bool value) = 0;
};

/// A thing on the screen, or a group of them.
///
/// A node owns its children and draws them by depth, then in the order added; those of negative depth lie
/// behind it. Its actions, timers and input run only while it is on stage. Any call-back may add, remove
/// and stop anything: a node that is removed stays alive until the frame ends.
class Node {
public:
    static constexpr int kNoTag = -1;
    static constexpr int kOpaque = 255;

    Node();
    virtual ~Node();
    Node(const Node&) = delete;
    Node& operator=(const Node&) = delete;

    // The tree

    template <class T>
    T& addChild(std::shared_ptr<T> child, int z = 0) {
        T& added = *child;
        adopt(std::move(child), z);
        return added;
    }

    template <class T>
    T& addChild(std::shared_ptr<T> child, Point position, int z = 0) {
        child->setPosition(position);
        return addChild(std::move(child), z);
    }

    /// With clean-up the actions and timers of the node and its children end; without, they only wait.
    void removeChild(Node& child, bool cleanup = true);
    void removeFromParent(bool cleanup = true);

    Node* getParent() const { return parent_; }
    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;

    /// In drawing order.
    std::span<const std::shared_ptr<Node>> getChildren() const;

    bool isOnStage() const { return onStage_; }

    /// Expires when the node is destroyed; see Link.
    std::weak_ptr<const void> lifetime() const;

    // Place and look

    Point getPosition() const { return position_; }
    void setPosition(Point position) { position_ = position; }

    /// The point of the node that stands at its position, in fractions of its size.
    Point getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Point anchor) { anchor_ = anchor; }

    Size getContentSize() const { return size_; }
    void setContentSize(Size size) { size_ = size; }

    /// Degrees, clockwise.
    float getRotation() const { return rotation_; }
    void setRotation(float degrees) { rotation_ = degrees; }

    float getScale() const { return scale_.x; }
    Point getScaleXY() const { return scale_; }
    void setScale(float scale) { scale_ = {scale, scale}; }
    void setScale(float x, float y) { scale_ = {x, y}; }

    /// From 0 to 255. It reaches the children.
    int getOpacity() const { return color_.a; }
    void setOpacity(int opacity);

    /// A tint. The colour's alpha is ignored.
    void setColor(Color color) { color_ = {color.r, color.g, color.b, color_.a}; }

    bool isVisible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }

    /// Visible, and so are all its ancestors.
    bool isShown() const;

    int getZOrder() const { return z_; }
    void setZOrder(int z) {
        if (z != z_) {
            moveToDepth(z);
        }
    }

    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    /// The upright box around the turned and scaled node, in its parent's coordinates.
    Rect getBoundingBox() const;

    /// A node's own coordinates start at its lower left corner.
    Point convertToWorldSpace(Point local) const;
    Point convertToNodeSpace(Point world) const;

    /// As convertToWorldSpace, for a point measured from the anchor.
    Point convertToWorldSpaceAR(Point fromAnchor) const;

    /// From the node's own coordinates to its parent's, and to the window's.
    Transform toParent() const;
    Transform toWorld() const;

    virtual void describe(NodeDescription&) const {}

    /// Draws the node and its children, given where its parent stands and how opaque that is (0 to 1).
    void visit(Canvas& canvas, const Transform& parentToWorld = {}, float parentOpacity = 1) const;

    // Actions

    /// The action starts from the node as it is now; its first step comes with the next frame's actions.
    void runAction(ActionPtr action, int tag = kNoTag);
    void stopAllActions() { agenda_.stopActions(); }
    void stopActionByTag(int tag);
    bool hasRunningActions() const { return agenda_.hasActions(); }

    // Timers

    /// The first tick only arms a timer. With an interval of 0 it then fires every frame, with the frame's
    /// time step; otherwise once for each whole interval gone by, with the interval. Scheduling a key again
    /// leaves one timer, which keeps its turn in the frame and starts afresh.
    void schedule(TimerKey key, float interval, TimerCallback callback);
    void scheduleOnce(TimerKey key, float delay, TimerCallback callback);
    void unschedule(TimerKey key);
    bool isScheduled(TimerKey key) const;

    /// Has update called every frame, after the actions and before the timers.
    void scheduleUpdate();
    void unscheduleUpdate();

    /// Stops every timer and the update.
    void unscheduleAll();

    /// Ends the actions, timers and updates of the node and of all below it.
    void stopEverything();

    virtual void update(float /*seconds*/) {}

    // The stage. An override calls the base, which passes the news on to the children.

    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();

    // Input. The shown node that is drawn topmost is asked first.

    TouchMode getTouchMode() const { return touchMode_; }
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }

    bool areKeysEnabled() const { return keysEnabled_; }
    void setKeysEnabled(bool enabled) { keysEnabled_ = enabled; }

    /// True claims the touch: its moves and its end then come to this node.
    virtual bool onTouchBegan(const Touch&) { return true; }
    virtual void onTouchMoved(const Touch&) {}
    virtual void onTouchEnded(const Touch&) {}

    /// A claimed touch will not end: a fade began, or the game went to the background.
    virtual void onTouchCancelled() {}

    virtual void onKeyPressed(Key) {}
    virtual void onKeyReleased(Key) {}

protected:
    /// Draws the node itself, in its own coordinates. The pen holds its place, its tint and its opacity.
    virtual void draw(Canvas&, const Pen&) const {}

    /// Covers the window. The position is then the lower left corner, and the centre only the pivot.
    void spanWindow();

private:
    void adopt(std::shared_ptr<Node> child, int z);
    void moveToDepth(int z);
    Point anchorInPoints() const;

    template <class Visitor>
    void tellChildren(Visitor tell);

    Node* parent_ = nullptr;
    Point position_;
    Point anchor_;
    Size size_;
    Point scale_{1, 1};
    float rotation_ = 0;
    Color color_;
    int z_ = 0;
    int tag_ = kNoTag;
    bool visible_ = true;
    bool onStage_ = false;
    bool settled_ = false; ///< On stage, and the transition that brought it there is over.
    bool placedByCorner_ = false;
    bool keysEnabled_ = false;
    TouchMode touchMode_ = TouchMode::Off;
    Agenda agenda_;

    // The children are sorted only when someone looks at them.
    mutable bool childrenSorted_ = true;
    mutable std::vector<std::shared_ptr<Node>> children_;
    std::uint64_t childrenAdded_ = 0;
    std::uint64_t arrival_ = 0; ///< Its turn among those added to its parent.

    std::string name_;
    mutable std::shared_ptr<const void> lifetime_;
};

} // namespace drova

// The actions that change one thing about their node. Those built from other actions are in Compounds.cpp.
#include "engine/actions/Actions.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

namespace drova {

namespace {

/// Reads a value from its node as it starts, and works out every step from that value and the progress.
template <class Read, class Apply>
class Tween final : public Action {
public:
    Tween(float seconds, Read read, Apply apply) : Action(seconds), read_(read), apply_(apply) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        // Read at the start and not when the action is built, so in a sequence it takes up what
        // the action before it left. A second start reads afresh.
        start_ = std::invoke(read_, node);
    }

    // Sets the value outright from the start value, so a change made to it by others between steps
    // is lost.
    void update(float progress) override { apply_(target(), start_, progress); }

private:
    Read read_;
    Apply apply_;
    // Has whatever type the reader returns: a Point for a position, a pointer to the bar in
    // progressFromTo.
    std::invoke_result_t<Read, Node&> start_{};
};

// Lets the compiler deduce the types of the lambdas, which cannot be written out as template
// arguments.
template <class Read, class Apply>
ActionPtr tween(float seconds, Read read, Apply apply) {
    return std::make_unique<Tween<Read, Apply>>(seconds, read, apply);
}

/// Carries its node along a path that starts where it stands, on top of whatever else moves it meanwhile.
template <class Path>
class Displacement final : public Action {
public:
    Displacement(float seconds, Path path) : Action(seconds), path_(path) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        // The two must start equal, or the first step would take their difference for an outside
        // move.
        origin_ = placed_ = node.getPosition();
    }

    void update(float progress) override {
        // Whatever others have moved the node since the last step is added to the origin. Say it
        // started at 0, was placed at 30 and now stands at 50: the origin becomes 20, and a path
        // value of 40 puts it at 60. This must come before placed_ is overwritten.
        origin_ = origin_ + (target().getPosition() - placed_);
        placed_ = origin_ + path_(progress);
        target().setPosition(placed_);
    }

private:
    Path path_;
    Point origin_;
    Point placed_;
};

template <class Path>
ActionPtr displacement(float seconds, Path path) {
    return std::make_unique<Displacement<Path>>(seconds, path);
}

/// Does its effect to its node at once, and is over.
template <class Effect>
class Instant final : public Action {
public:
    // With a duration of 0, playTo reports the end on its first step, and the effect happens
    // there.
    explicit Instant(Effect effect) : Action(0), effect_(std::move(effect)) {}
    void update(float /*progress*/) override { effect_(target()); }

private:
    Effect effect_;
};

template <class Effect>
ActionPtr instant(Effect effect) {
    return std::make_unique<Instant<Effect>>(std::move(effect));
}

/// Only takes its time.
class Delay final : public Action {
public:
    using Action::Action;
    void update(float /*progress*/) override {}
};

/// Gives a sprite the frames of an animation in turn, and may then put back the frame that it had.
class Animate final : public Action {
public:
    // The base class reads the animation before it is moved away. The frame count is taken from
    // the member, as the parameter is empty by then, so animation_ must stay declared before
    // frameCount_. The pointer must not be null, which animate sees to.
    explicit Animate(AnimationPtr animation)
        : Action(animation->delay * static_cast<float>(animation->frames.size())),
          animation_(std::move(animation)),
          frameCount_(static_cast<int>(animation_->frames.size())) {}

    void startWithTarget(Node& node) override {
        Action::startWithTarget(node);
        // Starting again on the same node spares the cast. A node that is not a sprite leaves a
        // null pointer, and update then does nothing.
        if (sprite_ != &node) {
            sprite_ = dynamic_cast<Sprite*>(&node);
        }
        if (sprite_ != nullptr && animation_->restoreOriginalFrame) {
            original_ = sprite_->getSpriteFrame();
        }
        // Matches no frame, so a restarted animation sets its first frame again.
        shown_ = -1;
    }

    void update(float progress) override {
        if (sprite_ == nullptr || frameCount_ == 0) {
            return;
        }
        // The last frame has had its full share of the time by now, so at the end the original can
        // replace it at once.
        if (progress >= 1 && animation_->restoreOriginalFrame) {
            sprite_->setSpriteFrame(original_);
            return;
        }
        const float position = progress * static_cast<float>(frameCount_) + kFrameSlack;
        // With 4 frames, half way gives 2.0001 and so frame 2. The end gives 4, which the cap
        // brings back to frame 3, the last.
        const int due = std::min(static_cast<int>(position), frameCount_ - 1);
        if (due != shown_) {
            shown_ = due;
            sprite_->setSpriteFrame(animation_->frames[due]);
        }
    }

private:
    /// Keeps rounding from holding a frame one step too long.
    static constexpr float kFrameSlack = 1e-4f;

    AnimationPtr animation_;
    Sprite* sprite_ = nullptr;
    int frameCount_;
    int shown_ = -1;
    FramePtr original_;
};

ActionPtr fadeTo(float seconds, int opacity) {
    return tween(seconds, &Node::getOpacity, [opacity](Node& node, int start, float progress) {
        // Rounds to the nearest step instead of cutting off: half way from 255 to 0 is 127.5,
        // which becomes 128.
        node.setOpacity(static_cast<int>(std::lround(std::lerp(start, opacity, progress))));
    });
}

void setScale(Node& node, Point scale) {
    node.setScale(scale.x, scale.y);
}

} // namespace

ActionPtr moveTo(float seconds, Point place) {
    return tween(seconds, &Node::getPosition, [place](Node& node, Point start, float progress) {
        // Holds the node to the straight line from its start to the place. Moves made by others do
        // not add to it, as they do with moveBy.
        node.setPosition(between(start, place, progress));
    });
}

ActionPtr moveBy(float seconds, Point offset) {
    // Two of these running on one node add up, since each counts the other's steps as outside
    // movement.
    return displacement(seconds, [offset](float progress) { return offset * progress; });
}

ActionPtr jumpBy(float seconds, Point offset, float height, int jumps) {
    return displacement(seconds, [=](float progress) {
        // Progress within the current jump. The height factor 4 * hop * (1 - hop) is 0 at both
        // ends and 1 in the middle. With 2 jumps, a progress of 0.25 gives a hop of 0.5 and the
        // full height; at 1 the hop is 0 again, so the node lands exactly on the offset.
        const float hop = std::fmod(progress * static_cast<float>(jumps), 1.0f);
        return offset * progress + Point{0, height * 4 * hop * (1 - hop)};
    });
}

ActionPtr bezierTo(float seconds, Point firstControl, Point secondControl, Point end) {
    return tween(seconds, &Node::getPosition, [=](Node& node, Point start, float progress) {
        // A cubic curve is the blend of two quadratic ones, the first over its first three points
        // and the second over its last three. The control points and the end are places in the
        // parent, not offsets from the start.
        const Point early = onQuadBezier(start, firstControl, secondControl, progress);
        const Point late = onQuadBezier(firstControl, secondControl, end, progress);
        node.setPosition(between(early, late, progress));
    });
}

ActionPtr scaleTo(float seconds, float scale) {
    return tween(seconds, &Node::getScaleXY, [scale](Node& node, Point start, float progress) {
        // Both axes end on the same scale, even if they started apart.
        setScale(node, between(start, {scale, scale}, progress));
    });
}

ActionPtr scaleBy(float seconds, float factor) {
    return tween(seconds, &Node::getScaleXY, [factor](Node& node, Point start, float progress) {
        // Multiplies the scale found at the start, which keeps the ratio of the axes. Played twice
        // with a factor of 2, it takes a scale of 1 to 2 and then to 4.
        setScale(node, between(start, start * factor, progress));
    });
}

ActionPtr rotateBy(float seconds, float degrees) {
    return tween(seconds, &Node::getRotation, [degrees](Node& node, float start, float progress) {
        node.setRotation(start + degrees * progress);
    });
}

ActionPtr pulse(float seconds, float factor) {
    // The time given is for one half, so growing and shrinking back take twice that.
    return tween(2 * seconds, &Node::getScaleXY, [factor](Node& node, Point start, float progress) {
        // The weight climbs from 0 to 1 and falls again: 0.5 at a quarter, 1 half way, 0 at the
        // end. The node thus finishes on the scale it started with.
        setScale(node, between(start, start * factor, 1 - std::abs(2 * progress - 1)));
    });
}

ActionPtr fadeIn(float seconds) {
    return fadeTo(seconds, Node::kOpaque);
}

ActionPtr fadeOut(float seconds) {
    return fadeTo(seconds, 0);
}

ActionPtr animate(AnimationPtr animation) {
    // Without an animation the caller still gets an action that can be started, one that ends at
    // once.
    return animation ? std::make_unique<Animate>(std::move(animation)) : delay(0);
}

ActionPtr progressFromTo(float seconds, float from, float to) {
    // Uses the start value of the tween to look up the bar just once. On a node of another kind it
    // is null, and the action only takes its time.
    const auto asBar = [](Node& node) { return dynamic_cast<ProgressTimer*>(&node); };
    return tween(seconds, asBar, [from, to](Node&, ProgressTimer* bar, float progress) {
        if (bar != nullptr) {
            // Runs between the two values given, whatever the bar showed before, so the bar jumps
            // to the first of them.
            bar->setPercentage(std::lerp(from, to, progress));
        }
    });
}

ActionPtr delay(float seconds) {
    return std::make_unique<Delay>(seconds);
}

ActionPtr show() {
    return instant([](Node& node) { node.setVisible(true); });
}

ActionPtr hide() {
    return instant([](Node& node) { node.setVisible(false); });
}

ActionPtr removeSelf() {
    return instant([](Node& node) { node.removeFromParent(); });
}

ActionPtr call(std::function<void()> callback) {
    return instant([callback = std::move(callback)](Node&) {
        // Calling an empty std::function would throw, so a missing callback simply does nothing.
        if (callback) {
            callback();
        }
    });
}

} // namespace drova

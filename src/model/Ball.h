#pragma once

#include <memory>
#include <optional>

#include "engine/scene/Sprite.h"
#include "model/BubbleTypes.h"
#include "model/PathFlagPoint.h"

namespace drova {

class Ball;
using BallPtr = std::shared_ptr<Ball>;

/// A marble: in a chain, in the gun or in flight.
///
/// Hit tests work on its logical position, mx and my. The picture is usually there too, but may lag behind
/// while an action carries it into a chain.
class Ball : public Sprite, public std::enable_shared_from_this<Ball> {
public:
    using Sprite::Sprite;

    /// Neither of these draws lots: the caller has. A kind or skill without a picture gives an unseen ball.
    static BallPtr randomBall(BubbleTypes type, float x, float y);
    static BallPtr randomSkillBall(BubbleSkills skill, BubbleTypes colour, float x, float y);

    BubbleSkills getSkill() const { return skill_; }
    void setSkill(BubbleSkills skill) { skill_ = skill; }

    float getRotate() const { return rotate_; }
    void setRotate(float rotate) { rotate_ = rotate; }

    /// The logical position. Setting it leaves the picture where it is.
    Point getMXY() const { return {mx, my}; }
    void setMXY(float x, float y) {
        mx = x;
        my = y;
    }
    void setLazyPosition(Point point) { setMXY(point.x, point.y); }

    void setPathPosition(Point point, int index) {
        pathIndex = index;
        placeAt(point);
    }

    /// A ball pushed back before the start of its path waits where it was.
    void increasePathPosition(Point point, int delta) {
        pathIndex += delta;
        if (pathIndex >= 0) {
            placeAt(point);
        }
    }

    /// Sends the ball off in this direction.
    void setRadian(float angle);

    /// One frame of flight. A long frame is cut short.
    void updateShootBall(float seconds);

    /// Steps back along the flight by what this distance falls short of Layout::BALL_DISTANCE.
    void moveBall(int distance);

    void attachToNode(Node& parent, int z);
    void removeFromNode(Node& parent, bool cleanup);
    void runActionAndProps(ActionPtr action);

    void describe(NodeDescription& description) const override;

    BubbleTypes type = BUBBLE_TYPE_A;
    float radian = 0;
    float mx = 0;
    float my = 0;
    int pathIndex = 0;
    float vx = 0; ///< Points a second.
    float vy = 0;

    /// Set while a shot ball moves into a chain.
    std::optional<PathFlagPoint> insertPoint;

private:
    void placeAt(Point point) {
        setLazyPosition(point);
        setPosition(point);
    }

    BubbleSkills skill_ = BUBBLE_SKILL_NONE;
    float rotate_ = 0;
};

} // namespace drova

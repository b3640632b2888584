/*
 * Creates balls with the picture that suits their type or skill, and moves them in a straight
 * line. setRadian fixes the heading and the velocity together; updateShootBall then advances the
 * ball by that velocity, while moveBall shifts it along the same heading. Both factories go
 * through makeBall, so each ball starts with its type and place set.
 */
#include "model/Ball.h"

#include <algorithm>
#include <cmath>

#include "engine/Engine.h"
#include "services/Layout.h"

namespace drova {

namespace {

// Gives null for a type that is not a colour, or for a skill without an ending of its own.
FramePtr colourFrame(BubbleTypes colour, const char* ending) {
    return isColour(colour) && ending ? frameCache().get(colourLetter(colour) + std::string(ending))
                                      : nullptr;
}

FramePtr plainFrame(BubbleTypes type) {
    switch (type) {
        case BUBBLE_TYPE_LASER: return frameCache().get("laser.png");
        case BUBBLE_TYPE_ARROW: return frameCache().get("arrow.png");
        // The first frame of the colour's turning animation.
        default: return colourFrame(type, "_001.png");
    }
}

const char* frameEndingOf(BubbleSkills skill) {
    switch (skill) {
        case BUBBLE_SKILL_BACK: return "_back.png";
        case BUBBLE_SKILL_BOMB: return "_bomb.png";
        case BUBBLE_SKILL_STOP: return "_stop.png";
        case BUBBLE_SKILL_SLOW: return "_slow.png";
        case BUBBLE_SKILL_LASER: return "_laser.png";
        case BUBBLE_SKILL_ARROW: return "_arrow.png";
        default: return nullptr;
    }
}

BallPtr makeBall(FramePtr frame, BubbleTypes type, Point place) {
    auto ball = std::make_shared<Ball>(std::move(frame));
    ball->type = type;
    ball->setPathPosition(place, 0);
    return ball;
}

} // namespace

BallPtr Ball::randomBall(BubbleTypes type, float x, float y) {
    return makeBall(plainFrame(type), type, {x, y});
}

BallPtr Ball::randomSkillBall(BubbleSkills skill, BubbleTypes colour, float x, float y) {
    BallPtr ball = makeBall(colourFrame(colour, frameEndingOf(skill)), colour, {x, y});
    ball->setSkill(skill);
    return ball;
}

// Sets radian, vx and vy as one; changing radian alone would leave the ball flying the old way.
void Ball::setRadian(float angle) {
    radian = angle;
    vx = Layout::BUBBLE_VELOCITY * std::cos(angle);
    vy = Layout::BUBBLE_VELOCITY * std::sin(angle);
}

void Ball::updateShootBall(float seconds) {
    // The time is capped, so one slow frame moves the ball no further than ANIMATION_INTERVAL_MIN
    // would.
    placeAt(getMXY() + Point{vx, vy} * std::min(seconds, Layout::ANIMATION_INTERVAL_MIN));
}

void Ball::moveBall(int distance) {
    const Point heading{std::cos(radian), std::sin(radian)};
    // Backs the ball up by what the distance lacks of BALL_DISTANCE: 5 short moves it back 5, an
    // equal distance leaves it, and a larger one moves it forward.
    placeAt(getMXY() - heading * static_cast<float>(Layout::BALL_DISTANCE - distance));
}

void Ball::attachToNode(Node& parent, int z) {
    // Needs a ball already owned by a shared_ptr, as makeBall's are; otherwise shared_from_this
    // throws.
    parent.addChild(shared_from_this(), z);
}

void Ball::removeFromNode(Node& parent, bool cleanup) {
    parent.removeChild(*this, cleanup);
}

void Ball::runActionAndProps(ActionPtr action) {
    runAction(std::move(action));
}

void Ball::describe(NodeDescription& description) const {
    Sprite::describe(description);
    description.number("type", type);
    description.number("skill", skill_);
    description.number("pathIndex", pathIndex);
}

} // namespace drova

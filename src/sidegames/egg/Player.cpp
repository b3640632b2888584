/*
 * Gives the egg a timed leap, a way back to its home place and a limit on the right.
 */
#include "sidegames/egg/Player.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"

namespace drova::egg {

namespace {
constexpr float kJumpSeconds = 2;
constexpr float kJumpHeight = 250;
constexpr Point kHome{200, 140};
} // namespace

float Player::rightmostX() const {
    // Takes off the part of the egg right of its position: 60 points in a window of 800 give 740.
    return windowSize().width - (getBoundingBox().maxX() - getPosition().x);
}

void Player::jump() {
    if (!getSprite() || jumping_) {
        return;
    }
    jumping_ = true;
    runAction(sequence(jumpBy(kJumpSeconds, {}, kJumpHeight, 1), call([this] { jumping_ = false; })));
}

void Player::resetData() {
    jumping_ = false;
    setPosition(kHome);
    setScale(1);
    setRotation(0);
}

} // namespace drova::egg

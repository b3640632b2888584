/*
 * Gives a sprite a held or released state, shown as a tint, and a hit test around its centre. It
 * handles no touches itself; whoever owns the paddle sets the state.
 */
#include "sidegames/tank/Paddle.h"

#include "engine/Engine.h"

namespace drova::tank {

namespace {
constexpr Color kHeldTint{170, 170, 170};
} // namespace

std::shared_ptr<Paddle> Paddle::paddleWithTexture(std::string_view file) {
    auto paddle = std::make_shared<Paddle>();
    paddle->initWithTexture(file);
    return paddle;
}

bool Paddle::initWithTexture(std::string_view file) {
    setSpriteFrame(wholeFrame(file, textureCache().load(file)));
    setstate(PADDLE_STATE_UP);
    return true;
}

bool Paddle::isWithin(float reach, Point location) const {
    // The reach is half the side of a square: 26.5 gives a box of 53 by 53, whatever the picture's
    // size.
    return Rect::around(convertToWorldSpaceAR({}), {2 * reach, 2 * reach}).contains(location);
}

void Paddle::setstate(tagPaddleState state) {
    state_ = state;
    setColor(state == PADDLE_STATE_DOWN ? kHeldTint : Color{});
}

void Paddle::describe(NodeDescription& description) const {
    Sprite::describe(description);
    description.flag("button", true);
}

} // namespace drova::tank

#include "sidegames/tank/Panel.h"

#include <algorithm>

namespace drova::tank {

namespace {

/// Of the panel's height. The pictures have clear margins, so the keys are smaller than this.
constexpr float kPaddleHeight = 4.5f / 26;

// The pad lies on the two solid plates in the map's lower corners, where it hides nothing.
constexpr Point kCross{102, 116};
constexpr float kArm = 66;
constexpr Point kFire{538, 116};
constexpr float kFireReach = 90;

struct Seat {
    std::string_view file;
    enumOrder order;
    Point place;
    float reach;
};

constexpr Seat kSeats[] = {
    {"paddle/top.png", ORDER_UP, {kCross.x, kCross.y + kArm}, kArm * 0.6f},
    {"paddle/buttom.png", ORDER_DOWN, {kCross.x, kCross.y - kArm}, kArm * 0.6f},
    {"paddle/left.png", ORDER_LEFT, {kCross.x - kArm, kCross.y}, kArm * 0.6f},
    {"paddle/right.png", ORDER_RIGHT, {kCross.x + kArm, kCross.y}, kArm * 0.6f},
    {"paddle/fire.png", ORDER_FIRE, kFire, kFireReach},
};

} // namespace

bool Panel::init() {
    for (const Seat& seat : kSeats) {
        Paddle& paddle = addChild(Paddle::paddleWithTexture(seat.file), seat.place);
        paddle.setScale(getContentSize().height * kPaddleHeight / std::max(paddle.rect().size.height, 1.0f));
        controls_.push_back({&paddle, seat.order, seat.reach});
    }
    setTouchMode(TouchMode::Swallow);
    return true;
}

enumOrder Panel::getOrder() const {
    for (const Control& control : controls_) {
        if (control.paddle->getstate() == PADDLE_STATE_DOWN) {
            return control.order;
        }
    }
    return ORDER_NONE;
}

bool Panel::onTouchBegan(const Touch& touch) {
    holdAt(touch.location);
    return true;
}

void Panel::holdAt(std::optional<Point> finger) {
    for (const Control& control : controls_) {
        const bool held = finger && control.paddle->isWithin(control.reach, *finger);
        control.paddle->setstate(held ? PADDLE_STATE_DOWN : PADDLE_STATE_UP);
    }
}

} // namespace drova::tank

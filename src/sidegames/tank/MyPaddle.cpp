#include "sidegames/tank/MyPaddle.h"

namespace drova::tank {

namespace {
/// The pictures are narrower than a finger, so each button answers half way to its neighbours.
constexpr float kReach = 26.5f;
} // namespace

std::shared_ptr<MyPaddle> MyPaddle::paddleWithTexture(std::string_view file) {
    auto paddle = std::make_shared<MyPaddle>();
    paddle->initWithTexture(file);
    paddle->setTouchMode(TouchMode::Swallow);
    return paddle;
}

bool MyPaddle::paddleTouchBegan(const Touch& touch) {
    if (!scene_ || !isWithin(kReach, touch.location)) {
        return false;
    }
    setstate(PADDLE_STATE_DOWN);
    scene_->touchDownAction(*this, event_);
    return true;
}

} // namespace drova::tank

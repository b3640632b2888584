/*
 * Adds the dodge game's rules to the common egg screen: caught eggs become lives, keys move the
 * egg, and at set hours the keys change their meaning. A press copies the key's present direction
 * from gives to held, and moveEgg() looks only at held, so a shuffle affects the next press. The
 * legend puts each arrow at the slot of the key that now gives it.
 */
#include "sidegames/egg/TollgateScene.h"

#include <algorithm>

#include "sidegames/Basics.h"
#include "sidegames/egg/flappyScene.h"

namespace drova::egg {

namespace {

constexpr Point kStart{100, 100};
constexpr float kStep = 2;
constexpr float kLeftBound = 30;
constexpr float kLowerBound = 25;
constexpr float kUpperBound = 370;
constexpr int kShuffleSpread = 13;
constexpr float kReturnSeconds = 3;

} // namespace

TollgateScene::TollgateScene() : EggScreen(kStart, "egg/dodge.xml") {}

void TollgateScene::addOwnPieces() {
    sky().addMoonTo(*this);
    ui().node("Sprite_1").setZOrder(kStageDepth);
    // The order must match Direction, because showLegend() uses a direction as the index.
    for (const auto file : {"up.png", "left.png", "down.png", "right.png"}) {
        arrows_.push_back(&addChild(Sprite::fromFile(file), kStageDepth));
    }
    showLegend();
    eggs_ = &addChild(std::make_shared<LifeManager>(), kStreamDepth);
    eggs_->bindPlayer(player());
}

bool TollgateScene::absorbHit() {
    // With no life left nothing is spent and the answer is false.
    if (lives_ == 0) {
        return false;
    }
    --lives_;
    return true;
}

void TollgateScene::playFrame(bool /*newMinute*/) {
    if (eggs_->hasTouched()) {
        eggs_->clearTouched();
        ++lives_;
    }
    showNumber("life", lives_);
    eggs_->setSpeed(isRunning() ? Stream::kBaseSpeed : 0);
    // Held directions are dropped while the game stands still, so a key kept down has to be
    // pressed anew.
    if (!isRunning()) {
        for (Control& control : controls_) {
            control.held.reset();
        }
        return;
    }
    moveEgg();
    // The minute lasts two frames, and each of them shuffles.
    if (clock().strikesChange()) {
        randomKey();
    }
}

void TollgateScene::moveEgg() {
    // Up, left and down test the place before the step, so the egg may pass a bound by less than
    // one step: from y = 26 it goes to 24 and stops. The right side tests the place after the
    // step.
    Point place = player().getPosition();
    place.y += isHeld(kUp) && place.y < kUpperBound ? kStep : 0;
    place.x -= isHeld(kLeft) && place.x > kLeftBound ? kStep : 0;
    place.y -= isHeld(kDown) && place.y > kLowerBound ? kStep : 0;
    place.x += isHeld(kRight) && place.x + kStep <= player().rightmostX() ? kStep : 0;
    player().setPosition(place);
}

bool TollgateScene::isHeld(Direction direction) const {
    // After a shuffle two keys can hold the same direction; the egg still moves just one step.
    return std::ranges::any_of(controls_, [=](const Control& control) { return control.held == direction; });
}

void TollgateScene::randomKey() {
    for (std::size_t i = 0; i + 1 < controls_.size(); ++i) {
        // An even draw swaps two neighbours: at x = 100 a fraction of 0.5 gives 106.5, cut to 106,
        // and swaps. As directions are only swapped, each stays on exactly one key.
        const int draw = static_cast<int>(player().getPosition().x + randomFraction() * kShuffleSpread);
        if (draw % 2 <= 0) {
            std::swap(controls_[i].gives, controls_[i + 1].gives);
        }
    }
    showLegend();
}

void TollgateScene::showLegend() {
    for (const Control& control : controls_) {
        arrows_[control.gives]->setPosition(control.slot);
    }
}

void TollgateScene::onKeyPressed(Key key) {
    if (const auto control = std::ranges::find(controls_, key, &Control::key); control != controls_.end()) {
        control->held = control->gives;
    }
}

void TollgateScene::onKeyReleased(Key key) {
    if (const auto control = std::ranges::find(controls_, key, &Control::key); control != controls_.end()) {
        control->held.reset();
    }
}

void TollgateScene::restart_game() {
    director().replaceScene(createScene());
}

void TollgateScene::return_game() {
    director().replaceScene(flappyScene::createScene(), Transition::tiles(kReturnSeconds));
}

} // namespace drova::egg

/*
 * Builds the instruments and ties them to the other layers. Score changes can ask the UFO layer
 * for a gift, the ring follows the plane's hit points, and the launch button sets off the bullet
 * layer's bomb and then waits to be armed again.
 */
#include "sidegames/plane/ControlLayer.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"
#include "sidegames/plane/GameScene.h"
#include "sidegames/plane/Screens.h"

namespace drova::plane {

namespace {
constexpr std::string_view kPauseFrame = "pauseButton.png";
constexpr std::string_view kResumeFrame = "startButton.png";
constexpr float kScoreFontSize = 60;
constexpr Point kScoreFromCorner{-50, -50};
constexpr Point kPauseFromCorner{75, -75};
constexpr Point kRingPlace{100, 100};
constexpr float kRingSeconds = 0.2f;
constexpr int kPointsPerGift = 1000;
} // namespace

bool ControlLayer::init() {
    setKeysEnabled(true);
    scoreLabel_ =
        &addChild(Label::withTrueType(kFont, kScoreFontSize, "0"), windowAt(1, 1) + kScoreFromCorner);
    // Anchored at its upper right corner, so a longer number grows to the left and stays inside
    // the window.
    scoreLabel_->setAnchorPoint({1, 1});
    pauseButton_ =
        &addButton(*this, kPauseFrame, windowAt(0, 1) + kPauseFromCorner, [this] { menuPauseCallback(); });

    addChild(Sprite::fromFrame("HPBottom.png"), kRingPlace);
    ring_ = &addChild(ProgressTimer::create("HP.png", ProgressTimer::Type::Radial), kRingPlace);
    ring_->setPercentage(100);
    launchButton_ = &addButton(*this, "launchButton.png", kRingPlace, [this] { menuLaunchCallback(); });
    launchButton_->setDisabledFrame("launchButtonUnable.png");
    launchButton_->setEnabled(false);
    return true;
}

void ControlLayer::onKeyReleased(Key key) {
    endOnBack(key);
}

void ControlLayer::addScoreBy(int points) {
    score_ += points;
    updateScore();
}

void ControlLayer::updateScore() {
    scoreLabel_->setString(std::to_string(score_));
    // Only an exact multiple counts: 800 plus 200 drops a gift, while 900 plus 200 passes the
    // thousand without one. Each call at such a score drops another, so call this once per change.
    if (score_ % kPointsPerGift == 0) {
        game().getUFOLayer().addGiftSprite();
    }
}

void ControlLayer::updateHPIndicator() {
    const int hp = game().getPlaneLayer().getMyPlane().data.getHP();
    // Starts from what the ring shows now, so it glides to the new value. Multiplying by 100.0f
    // first keeps the fraction: 1 of 3 gives about 33, not 0.
    ring_->runAction(
        progressFromTo(kRingSeconds, ring_->getPercentage(), 100.0f * hp / PlaneLayer::getInitHP()));
}

void ControlLayer::setLaunchButtonEnable() {
    launchButton_->setEnabled(true);
}

void ControlLayer::menuLaunchCallback() {
    // Disarmed before the launch, so one arming gives one bomb.
    launchButton_->setEnabled(false);
    game().getBulletLayer().launchBigBomb();
}

void ControlLayer::menuPauseCallback() {
    // Read before the director changes state, since the pictures below depend on it. While
    // pressed, the button shows the picture of the other state.
    const bool pausing = !director().isPaused();
    pausing ? director().pause() : director().resume();
    pauseButton_->setNormalFrame(pausing ? kResumeFrame : kPauseFrame);
    pauseButton_->setSelectedFrame(pausing ? kPauseFrame : kResumeFrame);
}

} // namespace drova::plane

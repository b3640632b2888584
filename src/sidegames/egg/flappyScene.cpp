/*
 * Runs the runner's rules. Each frame moves the egg one step up or down, depending on the space
 * key and on whether gravity is turned over, while a dash moves it at once when its key goes down.
 * At the clock's change hours the dashes are refilled and gravity turns.
 */
#include "sidegames/egg/flappyScene.h"

#include "engine/Engine.h"

namespace drova::egg {

namespace {

constexpr Point kStart{100, 460};
constexpr Point kArrowPlace{190, 420};

constexpr float kSinkStep = 3;
constexpr float kRiseStep = 4;
constexpr float kFloor = 20;
constexpr float kCeiling = 420;

constexpr float kDashLength = 200;
constexpr float kBackDashLimit = 220;

} // namespace

flappyScene::flappyScene() : EggScreen(kStart, "egg/runner.xml") {}

std::shared_ptr<flappyScene> flappyScene::create() {
    auto runner = std::make_shared<flappyScene>();
    // A failed init() gives null.
    return runner->init() ? runner : nullptr;
}

void flappyScene::addOwnPieces() {
    downArrow_ = &addChild(Sprite::fromFile("down.png"), kArrowPlace, kStageDepth);
    upArrow_ = &addChild(Sprite::fromFile("up.png"), kArrowPlace, kStageDepth);
    upArrow_->setVisible(false);
}

void flappyScene::playFrame(bool newMinute) {
    if (clock().strikesChange()) {
        forwardDashes_ = backDashes_ = kDashes;
        // strikesChange() holds for both frames of the minute, but only the first is new. Without
        // this test the second flip would undo the first.
        if (newMinute) {
            flipped_ = !flipped_;
        }
    }
    downArrow_->setVisible(!flipped_);
    upArrow_->setVisible(flipped_);
    riseOrSink();
    showNumber("flashtimes", forwardDashes_);
    showNumber("backtimes", backDashes_);
}

void flappyScene::riseOrSink() {
    Point place = player().getPosition();
    // Space up sinks the egg in normal gravity and lifts it in flipped gravity; holding space
    // reverses either.
    if (spaceUp_ != flipped_) {
        // Tested before the step, so the egg may end slightly past a limit: from 22 it sinks to 19
        // and stays.
        place.y -= place.y > kFloor ? kSinkStep : 0;
    } else {
        place.y += place.y < kCeiling ? kRiseStep : 0;
    }
    player().setPosition(place);
}

void flappyScene::onKeyPressed(Key key) {
    const float x = player().getPosition().x;
    if (key == Key::Space) {
        // Range is checked before dash() is called, so a refused dash costs none. Going back needs
        // more than 220: from 300 the egg lands at 100, and from 100 it stays.
        spaceUp_ = false;
    } else if (key == Key::F && x + kDashLength <= player().rightmostX()) {
        dash(forwardDashes_, kDashLength);
    } else if (key == Key::B && x > kBackDashLimit) {
        dash(backDashes_, -kDashLength);
    }
}

void flappyScene::onKeyReleased(Key key) {
    if (key == Key::Space) {
        spaceUp_ = true;
    }
}

void flappyScene::dash(int& dashesLeft, float offset) {
    if (dashesLeft > 0) {
        --dashesLeft;
        player().setPosition(player().getPosition() + Point{offset, 0});
    }
}

void flappyScene::restart_game() {
    director().replaceScene(createScene());
    audio().playMusic("music/back.mp3", true);
}

} // namespace drova::egg

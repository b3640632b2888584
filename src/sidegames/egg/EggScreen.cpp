/*
 * Runs the frame loop that the egg games share. Init builds the pieces, and update then judges
 * hits, sets the speeds, advances the clock and score, and hands over to the derived game's
 * playFrame. The paused_ and over_ flags stop the movement and the clock, but updates and the
 * number display go on. The best score is kept in the store as it rises and flushed at the end and
 * on exit.
 */
#include "sidegames/egg/EggScreen.h"

#include "sidegames/Basics.h"
#include "sidegames/egg/Look.h"

namespace drova::egg {

namespace {

constexpr std::string_view kBestScoreKey = "maxScore";
constexpr std::string_view kPlayedKey = "isExist";

constexpr int kScrollStep = 2;
constexpr int kScorePerCloudSpeed = 500;
constexpr int kReseedHour = 1;
/// The press and the release of one tap both reach the pause button; only the first may count.
constexpr int kPauseRestFrames = 10;
constexpr float kRestartScale = 0.12f;
constexpr float kVerdictFontSize = 60;

/// A change of scene cancels the touch that asked for it, and that must not ask for another.
Button::Handler leavingBy(std::function<void()> leave) {
    return [leave = std::move(leave)](TouchEvent event) {
        if (event != TouchEvent::Cancelled) {
            leave();
        }
    };
}

void reseed() {
    randomSource().seed(static_cast<unsigned>(wallClock().now()));
    randomSource().next();
    randomSource().next();
}

} // namespace

bool EggScreen::init() {
    setKeysEnabled(true);
    // The player must exist before the clouds are bound to it and before addOwnPieces lets the
    // derived game use it.
    player_ = &addChild(std::make_shared<Player>(), start_, kStageDepth);
    player_->bindSprite(Sprite::fromFile(Player::kPicture));
    initBG();
    if (!store().getBool(kPlayedKey)) {
        store().setBool(kPlayedKey, true);
    }
    loadUI();
    scheduleUpdate();

    clouds_ = &addChild(std::make_shared<MonsterManager>(), kStreamDepth);
    clouds_->bindPlayer(*player_);
    addOwnPieces();
    shade_ = &addChild(Sprite::fromFile("black.png"), windowCentre(), kStageDepth);
    shade_->setVisible(false);
    return true;
}

void EggScreen::loadUI() {
    ui_ = &addChild(UiLayout::load(layoutFile_), kStageDepth);
    ui_->button("return").setHandler(leavingBy([this] { return_game(); }));
    ui_->button("pause").setHandler([this](TouchEvent) { pause_game(); });

    // The layout's restart node only lends its position; a separate button takes the touches.
    Button& restart =
        addChild(Button::fromFile("restart.png"), ui_->node("restart").getPosition(), kRestartDepth);
    restart.setScale(kRestartScale);
    restart.setHandler(leavingBy([this] { restart_game(); }));
}

void EggScreen::update(float /*seconds*/) {
    ++framesSinceToggle_;
    keepBestScore();
    // Judged before the speeds are set, so a fatal hit stops clouds and sky in the same frame.
    judgeHit();
    // Whole division raises the speed in steps: a score of 1200 adds 2.
    clouds_->setSpeed(isRunning() ? Stream::kBaseSpeed + score_ / kScorePerCloudSpeed : 0);
    sky_.scroll(isRunning() ? kScrollStep : 0);
    playFrame(passTime());

    showNumber("hour", clock_.hour());
    showNumber("minute", clock_.minute());
    showNumber("maxScore", store().getInteger(kBestScoreKey));
    showNumber("curScore", score_);
}

void EggScreen::judgeHit() {
    // Once the game is over no hit is judged, so this path cannot call end a second time.
    if (over_ || !clouds_->hasTouched()) {
        return;
    }
    if (absorbHit()) {
        // Without this, the touch just absorbed would be judged again in the next frame.
        clouds_->clearTouched();
    } else {
        end();
    }
}

bool EggScreen::passTime() {
    if (!isRunning()) {
        clock_.hold();
    }
    // The clock ticks only while running, so a pause earns no score; each new minute adds one
    // point.
    const bool newMinute = isRunning() && clock_.tick();
    if (newMinute) {
        ++score_;
    }
    sky_.setDay(clock_.isDay());
    if (clock_.strikes(kReseedHour)) {
        reseed();
    }
    return newMinute;
}

void EggScreen::pause_game() {
    // A toggle needs more than ten updates since the last one. The counter starts at 0, so the
    // first frames of a game refuse it too.
    if (framesSinceToggle_ > kPauseRestFrames) {
        framesSinceToggle_ = 0;
        paused_ = !paused_;
    }
}

void EggScreen::end() {
    over_ = true;
    addChild(Label::withTrueType(kFont, kVerdictFontSize, "Game Over!"), windowCentre(), kVerdictDepth);
    shade_->setVisible(true);
    saveBestScore();
}

// Covers a player who leaves before the game has ended.
void EggScreen::onExit() {
    saveBestScore();
    Layer::onExit();
}

void EggScreen::keepBestScore() const {
    if (score_ > store().getInteger(kBestScoreKey)) {
        store().setInteger(kBestScoreKey, score_);
    }
}

void EggScreen::saveBestScore() const {
    // The score may have risen after update last kept it, so it is compared again before the
    // flush.
    keepBestScore();
    store().flush();
}

} // namespace drova::egg

/*
 * Runs the screen around a play field: its touches and keys, its pause panel and the end of a
 * level. prepare needs no field; adoptField takes it over and builds the layers that the other
 * methods use. From then on status_ decides what input may do, moving between InPlay and Paused
 * until the game is Cleared or Failed. step polls the field for that end, and requestLeave decides
 * whether the player may go home.
 */
#include "playfield/screen/GameScreen.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "frontend/Screens.h"
#include "model/LevelFactory.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/GamePlatform.h"
#include "services/LayoutUtils.h"
#include "services/TextFactory.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr int kFieldDepth = 1;
constexpr int kCornerMenuDepth = 8;
constexpr std::uint8_t kDimOpacity = 100;
constexpr float kPollInterval = 0.2f;
constexpr float kPauseSlideSeconds = 0.2f;
constexpr float kFailureWait = 1;

/// The heading moves down into the room that the best result would have taken.
constexpr int kLoneHeadingDrop = 23;

} // namespace

void GameScreen::prepare() {
    logDebug("%s init...", name_);
    GamePlatform::sharedInstance().addPlayTimes(mode_);
    AssetsHelper::loadGameScene();
    AudioManager::stopMusic();
    AudioManager::playGameMusic();
    AudioManager::setMusicType(MUSIC_TYPE_GAME);
    GameConfig::setGameMode(mode_);
}

void GameScreen::adoptField(std::shared_ptr<GameLayer> field) {
    gameLayer_ = &addChild(std::move(field), kFieldDepth);
    // A field that cannot be played is still shown, but does not count as a started game.
    if (gameLayer_->isPlayable()) {
        GameConfig::countGameStarted();
    }

    dimLayer_ = &addDimLayer(kDimOpacity);
    pauseLayer_ = &addPanel();
    pauseLayer_->park();
    pauseLayer_->addGround();

    cornerMenu_ = &addChild(Menu::create(), kCornerMenuDepth);
    pauseButton_ = &cornerMenu_->addChild(makeButton("pause", [this] { menuPauseCallback(); }));

    // Comes after the field and the pause panel are in place, because a step can end the game and
    // that closes the panel.
    schedule("step", kPollInterval, [this](float) { step(); });
    setTouchMode(TouchMode::Swallow);
    setKeysEnabled(true);
}

Panel& GameScreen::addPanel() {
    return addChild(std::make_shared<Panel>(), kPanelDepth);
}

LayerColor& GameScreen::addDimLayer(std::uint8_t opacity) {
    LayerColor& layer = addChild(LayerColor::create({0, 0, 0, opacity}), kDimDepth);
    layer.setVisible(false);
    return layer;
}

// The three labels hang from one another, so they are placed from the top down. Without a best
// result the heading sits 23 lower, and the other two are still placed but show nothing.
void GameScreen::placePauseHeading(Label& heading, Label& caption, Label& best, bool hasBest,
                                   int captionShift) {
    constexpr int kLineDrop = -Layout::LAYER_PAUSE_WORD_GAP / 2;
    const int gap = Layout::PAUSE_PUZZLE_LEVEL_GAP + (hasBest ? 0 : kLoneHeadingDrop);
    LayoutUtils::inCentreTop(pauseLayer_->ground(), heading, gap, 0);
    LayoutUtils::onCentreBottom(heading, caption, captionShift, kLineDrop);
    LayoutUtils::onCentreBottom(caption, best, 0, kLineDrop);
    if (!hasBest) {
        caption.setVisible(false);
        best.setString("");
    }
}

// A best of 0 is taken as no result yet, which hides the caption and the value.
void GameScreen::addPauseBest(Label& heading, unsigned best) {
    logDebug("[%s] level label:%s", name_, TextFactory::sharedInstance().get("level_label"));
    const char* font = AssetsHelper::getPauseFont();
    Label& caption = pauseLayer_->addCaption(font, "high_score", Layout::FONT_PAUSE_SCALE);
    Label& value = pauseLayer_->addLabel(font, U::parseInt(static_cast<int>(best)), Layout::FONT_PAUSE_SCALE);
    placePauseHeading(heading, caption, value, best != 0, 0);
}

MenuItem& GameScreen::addPlayButton() {
    return pauseLayer_->addButton("play", [this] { menuPlayCallback(); });
}

MenuItem& GameScreen::addSoundButton() {
    // Kept so that menuSoundCallback can redraw the switch after a change.
    soundButton_ =
        &pauseLayer_->addButton(makeSwitch("sound", Config::isSoundOn(), [this] { menuSoundCallback(); }));
    return *soundButton_;
}

MenuItem& GameScreen::addMusicButton() {
    musicButton_ =
        &pauseLayer_->addButton(makeSwitch("music", Config::isMusicOn(), [this] { menuMusicCallback(); }));
    return *musicButton_;
}

std::shared_ptr<MenuItem> GameScreen::makeHomeButton() {
    return makeButton("home", [this] { menuHomeCallback(); });
}

void GameScreen::onTouchMoved(const Touch& touch) {
    if (status_ == Status::InPlay) {
        gameLayer_->gun().rotateShooter(touch.location);
    }
}

// A tap on the lower part of the shooter swaps the balls and is not meant as a shot; elsewhere the
// gun fires towards the touch. The second test is made after the swap and after clickOtherShooter,
// so it sees the gun as they left it.
void GameScreen::onTouchEnded(const Touch& touch) {
    if (status_ != Status::InPlay) {
        return;
    }
    Gun& gun = gameLayer_->gun();
    const int x = static_cast<int>(touch.location.x);
    const int y = static_cast<int>(touch.location.y);
    if (gun.isClickShooterBottom(x, y)) {
        gun.swapBall();
    }
    gun.clickOtherShooter(x, y);
    if (!gun.isClickShooterBottom(x, y)) {
        gun.shoot(touch.location);
    }
}

// Either key toggles the pause. Once the game is over it falls through to menuPauseCallback, which
// then does no more than play the click.
void GameScreen::onKeyReleased(Key key) {
    if (key != Key::Back && key != Key::Menu) {
        return;
    }
    if (status_ == Status::Paused) {
        menuPlayCallback();
    } else {
        menuPauseCallback();
    }
}

void GameScreen::onExit() {
    Screen::onExit();
    gameLayer_->saveStatisticsData();
}

// The click sounds even when the pause is refused, either by the status or by mayPause.
void GameScreen::menuPauseCallback() {
    AudioManager::playButton();
    if (status_ == Status::InPlay && mayPause()) {
        holdPlay();
        dim();
        pauseLayer_->slideIn(kPauseSlideSeconds);
    }
}

void GameScreen::menuPlayCallback() {
    if (status_ == Status::Paused) {
        AudioManager::playButton();
        closePausePanel();
        resumePlay();
    }
}

void GameScreen::holdPlay() {
    gameLayer_->holdPlay();
    status_ = Status::Paused;
}

// The status is InPlay again before the field resumes and onNormalSpeed is called, so both run
// with input already open.
void GameScreen::resumePlay() {
    status_ = Status::InPlay;
    gameLayer_->resumePlay();
    onNormalSpeed();
}

// Does nothing unless the panel is in, so endPlay can call it whether or not the game was paused.
void GameScreen::closePausePanel() {
    if (pauseLayer_->isSlidIn()) {
        dimLayer_->setVisible(false);
        pauseLayer_->slideOut();
    }
}

void GameScreen::menuSoundCallback() {
    if (status_ != Status::InPlay) {
        AudioManager::playButton();
        Config::toggleSound();
        showSwitch(*soundButton_, "sound", Config::isSoundOn());
    }
}

// Ignored during play. Switching on starts the game music, while switching off merely pauses what
// is playing.
void GameScreen::menuMusicCallback() {
    if (status_ == Status::InPlay) {
        return;
    }
    AudioManager::playButton();
    const bool isOn = !Config::isMusicOn();
    Config::setMusic(isOn);
    if (isOn) {
        AudioManager::playGameMusic();
    } else {
        AudioManager::pauseMusic();
    }
    showSwitch(*musicButton_, "music", isOn);
}

void GameScreen::menuHomeCallback() {
    if (requestLeave()) {
        AudioManager::playButton();
        LoadingScene::fadeTo(TARGET_SCENE_MENU);
    }
}

void GameScreen::menuCloseCallback() {
    Screens::shutDown();
    director().end();
    AudioManager::playButton();
}

// A finished game is left alone, so its end is handled once. Paused games are still checked, and a
// win is asked for first, so it prevails if the field reports both.
void GameScreen::step() {
    if (status_ == Status::Cleared || status_ == Status::Failed) {
        return;
    }
    if (gameLayer_->isWin()) {
        levelWon();
    } else if (gameLayer_->isLose()) {
        levelFailed();
    }
}

// The status changes before the rest score is shown, so that later polls do not declare the win
// again in the meantime.
void GameScreen::levelWon() {
    endPlay(Status::Cleared);
    gameLayer_->showRestScore();
}

void GameScreen::endPlay(Status status) {
    closePausePanel();
    status_ = status;
}

// The panel comes up one second after the loss. The delay runs as an action of the panel itself,
// which ties the captured reference to the panel's own life. Sounds are stopped before playLose,
// which would otherwise be cut off as well.
void GameScreen::announceFailure(Panel& panel, int playTime, std::function<void()> whenUp) {
    AudioManager::stopSounds();
    logDebug("gamePlayTime:%d", playTime);
    const auto levelFailedCallback = [this, &panel, whenUp = std::move(whenUp)] {
        showEndPanel(panel, whenUp);
        gameLayer_->limits().removeGamePlayTiming();
    };
    panel.runAction(sequence(delay(kFailureWait), call(levelFailedCallback)));
    AudioManager::playLose();
}

void GameScreen::showEndPanel(Panel& panel, std::function<void()> whenUp) {
    dim();
    // From here on requestLeave lets the player go although the game is not paused.
    isResultSaved_ = true;
    panel.popUp(std::move(whenUp));
}

// Polls once more, so that an end reached since the last step is dealt with first. If a paused
// game turns out to be won, its status becomes Cleared and leaving is refused until the result is
// saved. When leaving is granted the polling stops, so the outcome cannot change during the fade.
bool GameScreen::requestLeave() {
    step();
    if (status_ != Status::Paused && !isResultSaved_) {
        return false;
    }
    unschedule("step");
    return true;
}

// The backgrounds of level 1 are kept. For other levels the level is built again just to learn its
// picture names, and each is dropped from both the frame and the texture cache.
void GameScreen::dropBackgrounds(int levelId) const {
    if (levelId == 1) {
        return;
    }
    const Level finished = LevelFactory::createLevel(mode_, levelId);
    for (const std::string& name : finished.getTextures()) {
        const std::string file = AssetsHelper::getImageFileName(name);
        frameCache().remove(file);
        textureCache().remove(file);
    }
}

// Drops the level before the one reached: at level 5 that is 4. At level 2 it is level 1, which
// dropBackgrounds keeps, and at level 1 there is none.
void GameScreen::deleOldLevel() const {
    if (const int reached = GameConfig::getArcadeCurrentLevel(); reached > 1) {
        dropBackgrounds(reached - 1);
    }
}

// A time in the future gives 0 instead of a negative span. The upper bound is half the int range,
// so two results can be added without overflow.
int GameScreen::secondsSince(std::int64_t time) {
    // The player may have set the clock back meanwhile.
    return static_cast<int>(
        std::clamp<std::int64_t>(wallClock().now() - time, 0, std::numeric_limits<int>::max() / 2));
}

// With a normal time of 60, a play time of 45 leaves 15 and one of 75 leaves 0.
int GameScreen::spareSeconds(int playTime) const {
    return std::max(level().getNormalTime() - playTime, 0);
}

} // namespace drova

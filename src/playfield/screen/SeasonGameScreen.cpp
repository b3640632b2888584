/*
 * Runs the panels of a level that belongs to a season: pause, cleared, failed and the request for
 * a rating. They are all built up front, and the end of the level pops up one of the two result
 * panels. A win is saved before its panel shows, and then leads either to the rating panel or to
 * an advertisement. Replay, next level and level choice ask requestLeave before they replace the
 * scene, and the campaign's function pointers supply that scene and the state of the levels.
 */
#include "playfield/screen/SeasonGameScreen.h"

#include "engine/Engine.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GamePlatform.h"
#include "services/LayoutUtils.h"
#include "services/Season.h"
#include "services/TextFactory.h"

namespace drova {

namespace {

constexpr std::uint8_t kRateMeDimOpacity = 220;
constexpr Point kRateButtonPlace = at(Layout::HALF_WIDTH + 110, Layout::HALF_HEIGHT - 180);
constexpr int kButtonGap = Layout::LAYER_PAUSE_WORD_GAP;
constexpr Transition kReplayFade = Transition::fade(1);
constexpr Transition kNextLevelFade = Transition::fade(0.1f);

} // namespace

// Needs the field to have been adopted: level() reads through it, and the pause buttons go into a
// panel that adoptField adds.
void SeasonGameScreen::initPanels() {
    const int id = level().getId();
    rateMeDimLayer_ = &addDimLayer(kRateMeDimOpacity);
    initPauseLayer();

    levelClearedLayer_ = &addPanel();
    levelFailedLayer_ = &addPanel();
    // Both grounds must exist before the calls below, since the foot buttons are placed against
    // them.
    for (Panel* panel : {levelClearedLayer_, levelFailedLayer_}) {
        panel->fold();
        panel->addGround();
    }
    initLevelClearedLayer(*levelClearedLayer_);
    // After a win the next level is offered only within the same season, so the last level of a
    // season gets two buttons instead of three.
    addResultButtons(*levelClearedLayer_, Season::getSeasonId(id) == Season::getSeasonId(id + 1));
    initLevelFailedLayer(*levelFailedLayer_);
    // After a failure the next level must be open already, and its season does not matter. The
    // range is tested first, so isLevelOpen is not asked about a level past the last. The answer
    // is taken now, when the panel is built, not when the level fails.
    addResultButtons(*levelFailedLayer_, id < campaign_.lastLevel && campaign_.isLevelOpen(id + 1));
    initRatemeLayer();
}

Label& SeasonGameScreen::addLevelLabel(Panel& panel, float scale) const {
    const std::string text = formatText("%s %d-%d", TextFactory::sharedInstance().get("level_label"),
                                        Season::getSeasonId(level().getId()), numberInSeason());
    return panel.addLabel(AssetsHelper::getPauseFont(), text, scale);
}

int SeasonGameScreen::numberInSeason() const {
    // Level ids run on from season to season, so the season's base number is taken off: id 37 with
    // a base of 20 gives 17.
    return level().getId() - Season::getBaseNumber(Season::getSeasonId(level().getId()));
}

unsigned SeasonGameScreen::storedBest() const {
    return AchivementManager::sharedAchivementManager().getScore(mode(), level().getId());
}

std::array<Sprite*, 3> SeasonGameScreen::addStarSlots(Panel& panel, int y) {
    std::array<Sprite*, 3> slots{};
    for (Sprite*& slot : slots) {
        slot = &panel.addPicture("large_star_black.png");
    }
    // The middle star comes first, because the outer two take their places from it.
    slots[1]->setPosition(at(Layout::LEVEL_CLEARD_MID_STAR_X, y));
    LayoutUtils::outCentreLeft(*slots[1], *slots[0], Layout::LEVEL_CLEARD_STAR_GAP, 0);
    LayoutUtils::outCentreRight(*slots[1], *slots[2], Layout::LEVEL_CLEARD_STAR_GAP, 0);
    return slots;
}

void SeasonGameScreen::addPauseButtons(int y) {
    Panel& panel = pauseLayer();
    MenuItem& home = panel.addButton(makeHomeButton());
    MenuItem& selectLevel = panel.addButton(makeSelectLevelButton());
    MenuItem& replay = panel.addButton(makeReplayButton());
    MenuItem& sound = addSoundButton();

    // Each button is placed from one that already has its place, so the order of these lines
    // matters. Replay anchors the upper row of home, replay and play; sound goes under home and
    // starts the lower row of sound, level choice and music.
    replay.setPosition(at(Layout::HALF_WIDTH, y));
    LayoutUtils::outCentreLeft(replay, home, kButtonGap, 0);
    LayoutUtils::outCentreRight(replay, addPlayButton(), kButtonGap, 0);
    LayoutUtils::outCentreBottom(home, sound, kButtonGap, 0);
    LayoutUtils::outCentreRight(sound, selectLevel, kButtonGap, 0);
    LayoutUtils::outCentreRight(selectLevel, addMusicButton(), kButtonGap, 0);
}

void SeasonGameScreen::addResultButtons(Panel& panel, bool offersNextLevel) {
    panel.addFootButtons(
        makeSelectLevelButton(), makeReplayButton(),
        offersNextLevel ? makeButton("next_level", [this] { menuNextLevelCallback(); }) : nullptr);
}

std::shared_ptr<MenuItem> SeasonGameScreen::makeReplayButton() {
    return makeButton("replay", [this] { menuReplayCallback(); });
}

std::shared_ptr<MenuItem> SeasonGameScreen::makeSelectLevelButton() {
    return makeButton("select_level", [this] { menuSelectLevelCallback(); });
}

void SeasonGameScreen::initRatemeLayer() {
    rateMeLayer_ = &addPanel();
    rateMeLayer_->addGround("rate_bg.png");
    MenuItem& rate = rateMeLayer_->addButton(MenuItem::fromFrames(
        "rate_me.png", "rate_me_selected.png", [this](MenuItem&) { menuRatemeCallback(); }));
    MenuItem& noThanks = rateMeLayer_->addButton(MenuItem::fromFrames(
        "no_thanks.png", "no_thanks_selected.png", [this](MenuItem&) { menuNothanksCallback(); }));
    rate.setPosition(kRateButtonPlace);
    LayoutUtils::outCentreLeft(rate, noThanks, kButtonGap, 0);
}

void SeasonGameScreen::levelCleared() {
    // The panel's buttons work while it is still growing, so the player may leave before the
    // callback below has run. Nothing that must be kept can wait for that callback.
    saveLevelResult();
    showEndPanel(*levelClearedLayer_, [this] {
        levelClearedCallback();
        if (campaign_.asksForRating(level().getId())) {
            showRateMeLayer();
        } else {
            showSpotAdCallback();
        }
    });
    // The other way round, the win sound would be cut off as soon as it began.
    AudioManager::stopSounds();
    AudioManager::playWin();
}

void SeasonGameScreen::levelFailed() {
    // The level counts as ended from here on, and not only when the panel comes up a moment later.
    endPlay(Status::Failed);
    announceFailure(*levelFailedLayer_, calcPlayTime(), [this] { levelFailedFinalCallback(); });
}

void SeasonGameScreen::menuReplayCallback() {
    if (requestLeave()) {
        AudioManager::playButton();
        beforeNextGame();
        // The campaign's current level is left alone and the backgrounds are kept, unlike on the
        // way to the next level.
        director().replaceScene(campaign_.scene(), kReplayFade);
    }
}

void SeasonGameScreen::menuNextLevelCallback() {
    if (!requestLeave()) {
        return;
    }
    AudioManager::playButton();
    const int id = level().getId();
    // The current level never moves past the last one; there it stays as it is.
    if (id < campaign_.lastLevel) {
        campaign_.setCurrentLevel(id + 1);
    }
    beforeNextGame();
    // The id was read before the campaign moved on, so this is the ground of the level being left.
    dropBackgrounds(id);
    director().replaceScene(campaign_.scene(), kNextLevelFade);
}

void SeasonGameScreen::menuSelectLevelCallback() {
    // During play a press is only logged. The button takes effect from the pause panel or after
    // the end of the level.
    if (status() == Status::InPlay) {
        logDebug("run here");
    } else if (requestLeave()) {
        AudioManager::playButton();
        AudioManager::stopMusic();
        LoadingScene::fadeTo(campaign_.seasons);
    }
}

void SeasonGameScreen::showRateMeLayer() {
    rateMeDimLayer_->setVisible(true);
    rateMeLayer_->slideIn(1);
}

void SeasonGameScreen::menuRatemeCallback() {
    // Puts the panel and its dimming away first, just as a refusal does, and then hands over to
    // the platform.
    menuNothanksCallback();
    GamePlatform::sharedInstance().rateMe();
}

void SeasonGameScreen::menuNothanksCallback() {
    rateMeDimLayer_->setVisible(false);
    rateMeLayer_->setVisible(false);
}

void SeasonGameScreen::showSpotAdCallback() {
    GamePlatform::sharedInstance().showSpotAD();
}

} // namespace drova

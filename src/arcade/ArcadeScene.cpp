/*
 * Runs the Arcade screen around one ArcadeGameLayer: it builds the field, the panels and the
 * buttons, then reacts as the level is won, loses a life or fails. The stored run is changed
 * through ArcadeRun, and the next level or attempt is a new ArcadeScene that reads its level from
 * the store. Flags see to it that an unfinished level is saved once and a cleared one counted
 * once, whether the player leaves by a button or the window closes.
 */
#include "arcade/ArcadeScene.h"

#include <array>

#include "arcade/ArcadeRun.h"
#include "arcade/ArcadeSessionManager.h"
#include "arcade/ArcadeStatistics.h"
#include "arcade/LifeEffects.h"
#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/LevelFactory.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"
#include "services/GamePlatform.h"
#include "services/LayoutUtils.h"
#include "services/TextFactory.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr const char* kWords = AssetsHelper::FONT_DEFAULT_SMALL;
constexpr const char* kNumbers = AssetsHelper::FONT_TOP_SCORE;
constexpr int kButtonGap = Layout::LAYER_PAUSE_WORD_GAP;

constexpr std::array kPlaceMarkers{"top_one.png", "top_two.png", "top_three.png"};
// The markers get the tags 105, 106 and 107 in order of place, and countTotalScore finds them by
// adding the place to the first.
constexpr int kFirstMarkerTag = 105;

constexpr Transition kNextLevelFade = Transition::fade(1);
constexpr Transition kRestartFade = Transition::fade(0.5f);

ArcadeSessionManager& session() {
    return ArcadeSessionManager::sharedArcadeSessionManager();
}

} // namespace

ScenePtr ArcadeScene::scene() {
    return makeScene<ArcadeScene>();
}

ArcadeScene::ArcadeScene()
    : GameScreen("ArcadeScene", GAME_MODE_ARCADE),
      speedSwitch_(*this, {.position = screenCentre() - Point{0, 70}, .depth = kPanelDepth, .seconds = 2}) {}

bool ArcadeScene::init() {
    prepare();
    GamePlatform::sharedInstance().showSpotAD();
    const int levelNumber = GameConfig::getArcadeCurrentLevel();
    auto field = ArcadeGameLayer::create(LevelFactory::createLevel(mode(), levelNumber));
    // The plain pointer is taken before ownership moves on to adoptField.
    field_ = field.get();
    // The start is set back by the time already spent, so a level resumed with 40 on its clock
    // goes on counting from 40.
    startTime_ = wallClock().now() - session().expendTime;
    adoptField(std::move(field));

    initPauseLayer();
    initLevelUpLayer();
    // The inner call runs first and returns the score label of the cleared panel, from which the
    // failed panel's captions are placed.
    initLevelFailedLayer(initLevelClearedLayer());
    initCornerButtons();

    session().parentScene = *this;
    // Comes after the field is made, because ArcadeGameLayer renews the bridge during its
    // construction; a link made earlier would be to the one before.
    ArcadeSceneBridge& bridge = ArcadeSceneBridge::sharedInstance();
    bridge.linkScreen(*this);
    bridge.updateLevelName(formatText("Level %d", levelNumber));
    logDebug("finish init");
    return true;
}

void ArcadeScene::initCornerButtons() {
    pauseButton().setPosition(at(Layout::WIDTH - pauseButton().getContentSize().width / 2, Layout::DOUBLE_Y));
    MenuItem& speed = speedSwitch_.addTo(cornerMenu());
    speed.setPosition(at(speed.getContentSize().width / 2, Layout::DOUBLE_Y));
}

void ArcadeScene::initPauseLayer() {
    Panel& panel = pauseLayer();
    const std::string name =
        formatText("%s %d", TextFactory::sharedInstance().get("level_label"), level().getId());
    Label& heading = panel.addLabel(AssetsHelper::getPauseFont(), name, Layout::FONT_PAUSE_SCALE);
    // Never seen, but still handed to addPauseBest with its place.
    heading.setVisible(false);
    addPauseBest(heading, GameConfig::getArcadeBestScore());

    MenuItem& home = panel.addButton(makeHomeButton());
    MenuItem& sound = addSoundButton();
    // Home is the anchor of the panel: sound is placed from it, music from sound and rank from
    // music, so the calls must keep this order.
    home.setPosition(at(Layout::HALF_WIDTH - 73, Layout::HALF_HEIGHT));
    LayoutUtils::outCentreRight(home, addPlayButton(), 2 * kButtonGap, 0);
    LayoutUtils::outCentreBottom(home, sound, kButtonGap, -55);
    MenuItem& music = addMusicButton();
    LayoutUtils::outCentreRight(sound, music, kButtonGap, 0);
    LayoutUtils::outCentreRight(music, panel.addButton(makeRankButton()), kButtonGap, 0);
}

void ArcadeScene::initLevelUpLayer() {
    Panel& panel = *(levelUpLayer_ = &addPanel());
    levelUpPicture_ = &panel.addPicture("level_up.png", 0);
    LayoutUtils::toCentre(*levelUpPicture_, 0, 0);

    Label& scoreCaption = panel.addCaption(kWords, "current_score");
    levelUpScoreLabel_ = &panel.addLabel(kNumbers, "0");
    LayoutUtils::outCentreBottom(*levelUpPicture_, scoreCaption, 10, 0);
    LayoutUtils::outCentreBottom(scoreCaption, *levelUpScoreLabel_, 10, 0);

    Label& timeCaption = panel.addCaption(kWords, "time");
    levelUpTimeLabel_ = &panel.addLabel(kWords, "0", 1.2f);
    LayoutUtils::outCentreBottom(*levelUpScoreLabel_, timeCaption, 10, -40);
    LayoutUtils::outCentreRight(timeCaption, *levelUpTimeLabel_, 40, 0);
}

const Label& ArcadeScene::initLevelClearedLayer() {
    Panel& panel = addPanel();
    panel.fold();
    panel.addGround();
    panel.addHighScoreBadge();
    panel.addTitle("level_cleared.png");

    Label& caption = panel.addCaption(kWords, "final_score_name");
    Label& totalScoreLabel = panel.addLabel(kNumbers, "0");
    caption.setPosition(at(Layout::LEVEL_CLEARD_MID_STAR_X, Layout::LEVEL_CLEARD_MID_STAR_Y));
    LayoutUtils::outCentreBottom(caption, totalScoreLabel, 0, 0);
    return totalScoreLabel;
}

void ArcadeScene::initLevelFailedLayer(const Label& totalScoreLabel) {
    Panel& panel = *(levelFailedLayer_ = &addPanel());
    panel.fold();
    panel.addGround();
    const Sprite& title = panel.addTitle("game_over.png");
    for (int tag = kFirstMarkerTag; const char* frameName : kPlaceMarkers) {
        Sprite& marker = panel.addPicture(frameName, Panel::kBadgeDepth);
        marker.setTag(tag++);
        // Stays hidden until countTotalScore stamps the one that the run has earned.
        marker.setVisible(false);
        LayoutUtils::onCentreBottom(title, marker, 0, 0);
    }

    // Read while the screen is built, so it is the best score before this attempt ends. A best of
    // 0 is shown as an empty text.
    const int best = static_cast<int>(GameConfig::getArcadeBestScore());
    Label& bestCaption = panel.addCaption(kWords, "high_score");
    LayoutUtils::outCentreBottom(totalScoreLabel, bestCaption, -80, 0);
    LayoutUtils::outCentreBottom(
        bestCaption, panel.addLabel(AssetsHelper::FONT_DEFAULT, best != 0 ? U::parseInt(best) : "", 0.8f), 0,
        0);

    Label& finalCaption = panel.addCaption(AssetsHelper::getPauseFont(), "final_score_name", 1.1f);
    failedScoreLabel_ = &panel.addLabel(AssetsHelper::getPauseFont(), "0", 1.1f);
    LayoutUtils::outCentreBottom(totalScoreLabel, finalCaption, 0, 0);
    LayoutUtils::outCentreBottom(finalCaption, *failedScoreLabel_, 0, 0);

    panel.addFootButtons(makeHomeButton(), makeButton("replay", [this] { menuReplayCallback(); }),
                         makeRankButton());
}

std::shared_ptr<MenuItem> ArcadeScene::makeRankButton() {
    return makeButton("rank", [this] { menuRankCallback(); });
}

void ArcadeScene::onEnter() {
    GameScreen::onEnter();
    logDebug("ArcadeScene onEnter 2");
}

void ArcadeScene::onEnterTransitionDidFinish() {
    GameScreen::onEnterTransitionDidFinish();
    logDebug("ArcadeScene: transition did finish 2");
}

void ArcadeScene::onExit() {
    // The window may be closed at any moment. A level that has ended by then still counts, and one that is
    // under way is saved as the home button would save it.
    isLeaving_ = true;
    // One last step lets a win that is due be noticed before the status is read. As isLeaving_ is
    // set by now, a lost life starts no restart.
    step();
    // If levelUp has already counted the total, showLbScore returns at once.
    if (status() == Status::Cleared) {
        showLbScore();
    } else if (director().hasEnded()) {
        saveUnfinishedLevel();
    }
    GameScreen::onExit();
}

void ArcadeScene::holdPlay() {
    GameScreen::holdPlay();
    speedSwitch_.removeWord();
}

void ArcadeScene::saveGameState() {
    // The time goes into the session first, since the field's save writes that session out.
    session().expendTime = calcPlayTime();
    field_->save();
}

void ArcadeScene::saveUnfinishedLevel() {
    // Chains that roll in are not whole yet, and a chain at its exit is about to cost a life.
    if (field_->isInPlay() && !std::exchange(isSaved_, true)) {
        saveGameState();
    }
}

void ArcadeScene::leaveFor(TargetScenes target) {
    // A shot that was in the air at the pause may have pushed a chain into its exit; that is seen to its end.
    const bool isRollingOut = field_->getIsExitClosed() && !field_->isLose();
    // The roll-out is tested first, so a tap refused for that reason makes no request to leave.
    if (isRollingOut || !requestLeave()) {
        return;
    }
    saveUnfinishedLevel();
    // Were the field to go on during the fade, it could take a life or score after the run was put away.
    field_->unscheduleAll();
    AudioManager::playButton();
    // Takes back what init set, so the session no longer refers to a screen that is on its way
    // out.
    session().parentScene = {};
    LoadingScene::fadeTo(target);
}

void ArcadeScene::menuReplayCallback() {
    if (requestLeave()) {
        AudioManager::playButton();
        director().replaceScene(scene(), kRestartFade);
    }
}

void ArcadeScene::step() {
    GameScreen::step();
    // The flag is taken even when the screen is leaving. Nothing is lost by that, as the field has
    // already stored the lost life through ArcadeRun; what is skipped is the animation and the
    // restart.
    if (field_->takeLifeLost() && !isLeaving_) {
        loseLife();
    }
}

void ArcadeScene::levelWon() {
    // The saved chains go as soon as the level is won, before its total is counted, so a won level
    // is not resumed from old balls.
    ArcadeSessionManager::clear();
    GameScreen::levelWon();
}

void ArcadeScene::levelCleared() {
    dim();
    levelUp();
}

void ArcadeScene::levelUp() {
    AudioManager::stopSounds();
    AudioManager::playWin();
    showLbScore();

    levelUpLayer_->fold();
    // The panel fades as it pops up and rises; the next level follows once it has risen.
    levelUpLayer_->runAction(fadeOut(1.5f));
    levelUpLayer_->popUp([this] {
        levelUpLayer_->runAction(
            sequence(moveBy(1, {0, Layout::toLocalYPix(60)}), call([this] { goToNextLevel(); })));
    });
}

void ArcadeScene::showLbScore() {
    // Reached from levelUp and again from onExit. The first call counts and later ones return, so
    // the time spent on the panel cannot change the spare seconds or the total.
    if (std::exchange(isTotalCounted_, true)) {
        return;
    }
    const int id = level().getId();
    const int playTime = calcPlayTime();
    logDebug("gamePlayTime:%d", playTime);
    const int spare = spareSeconds(playTime);
    const unsigned total = ArcadeStatistics::countTotalScore(spare, field_->getAllScore());
    logDebug("finalScore:%d", static_cast<int>(total));

    // clearLevel runs in any case; the animation needs a gift and a screen that stays. The test is
    // for a value, not for a number above zero, so a gift to a player with 0 lives is shown too.
    if (const auto livesBefore = ArcadeRun::clearLevel(id, total); livesBefore && !isLeaving_) {
        liveAddAction(*this, *livesBefore);
    }

    // The last level is played again once cleared, so no step up is announced there.
    levelUpPicture_->setVisible(id < ArcadeRun::kLastLevel);
    // Shows the points earned by the time, not the time: 12 spare seconds appear as 12 *
    // kPointsForSpareSecond.
    levelUpTimeLabel_->setString(U::parseInt(spare * ArcadeStatistics::kPointsForSpareSecond));
    countUp(*levelUpScoreLabel_, static_cast<int>(total));
    field_->bridge().updateFrameScore(static_cast<int>(total));
}

void ArcadeScene::goToNextLevel() {
    // The member is emptied as the panel is removed, so it is not left pointing at a panel that is
    // gone.
    std::exchange(levelUpLayer_, nullptr)->removeFromParent();
    dropBackgrounds(level().getId());
    // The same factory serves for the next level, because clearLevel has already moved the stored
    // level on.
    director().replaceScene(scene(), kNextLevelFade);
}

void ArcadeScene::loseLife() {
    // The status stays InPlay, since the run goes on: the level is neither cleared nor failed.
    endPlay(Status::InPlay);
    // The loss is already stored, so this is the number left: a player who had 2 passes 1 here.
    // The new scene starts the same level with fresh chains.
    liveSubAction(*this, GameConfig::getPlayLive(), [] { director().replaceScene(scene(), kRestartFade); });
}

void ArcadeScene::levelFailed() {
    endPlay(Status::Failed);
    const unsigned finalScore = field_->getAllScore();
    // The run is recorded before the announcement starts, so closing the window during it loses
    // nothing. The place is kept now, as finish has reset the stored run by the time the panel is
    // filled.
    const std::optional<int> place = ArcadeRun::finish(level().getId(), finalScore);
    // Score and place are captured by value, because the callback may run after this method has
    // returned.
    announceFailure(*levelFailedLayer_, calcPlayTime(),
                    [=, this] { levelFailedFinalCallback(finalScore, place); });
}

void ArcadeScene::levelFailedFinalCallback(unsigned finalScore, std::optional<int> place) {
    countUp(*failedScoreLabel_, static_cast<int>(finalScore));
    // Place 0 is the best one, so the test asks whether there is a place, not whether it is above
    // zero.
    if (place) {
        countTotalScore(*place);
    }
}

void ArcadeScene::countTotalScore(int place) {
    constexpr float kOffset = Layout::LEVEL_CLEARD_STAR_OFFSET;
    // The place must be 0 to 2, which is what ArcadeRun::finish gives, or no marker has the tag.
    // Place 1 gives tag 106, the picture top_two.png.
    Node& marker = *levelFailedLayer_->getChildByTag(kFirstMarkerTag + place);
    Panel::stamp(marker, {kOffset, -90}, {-kOffset, kOffset}, 1.3f,
                 [this, &marker] { levelFailedLayer_->showStarExploading(marker.getPosition()); });
}

} // namespace drova

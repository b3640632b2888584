/*
 * Plays one Classic level, from the stored level number to the saved result. The number picks both
 * the level and the help picture, and a timer then decides whether that help appears. Help and the
 * pause panel can both hold the game, so closing the help resumes play only when the pause panel
 * is not up. The goal line, the result and the saved record all use one measure: time on a level
 * with a time limit, shots on the others.
 */
#include "classic/ClassicScene.h"

#include "engine/Engine.h"
#include "model/LevelFactory.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/LayoutUtils.h"
#include "services/Season.h"
#include "services/U.h"

namespace drova {

namespace {

// A win here opens no further level. The campaign table gets the same number.
constexpr int kLastLevel = 300;
constexpr int kFirstHelpLevel = 1;
constexpr int kSecondHelpLevel = 20;
constexpr float kHelpDelay = 2.7f;

constexpr const char* kWords = AssetsHelper::FONT_PAUSE_FONT;
constexpr const char* kNumbers = AssetsHelper::FONT_TOP_SCORE;

constexpr SeasonGameScreen::Campaign kCampaign{
    .screenName = "ClassicScene",
    .mode = GAME_MODE_CLASSIC,
    .lastLevel = kLastLevel,
    .seasons = TARGET_SCENE_CLASSIC_WORLD_SELECT,
    .scene = ClassicScene::scene,
    .setCurrentLevel = GameConfig::setClassicalCurrentLevel,
    .isLevelOpen = GameConfig::isUnlockClassicLevel,
    .asksForRating = [](int level) { return level == 31; },
};

} // namespace

ScenePtr ClassicScene::scene() {
    return makeScene<ClassicScene>();
}

ClassicScene::ClassicScene() : SeasonGameScreen(kCampaign) {}

bool ClassicScene::init() {
    prepare();
    AssetsHelper::loadHelpScene();
    // Must be set before the level is created and before initHelpLayer, which picks its picture by
    // it.
    levelNumber_ = GameConfig::getClassicalCurrentLevel();
    auto field = ClassicGameLayer::create(LevelFactory::createLevel(mode(), levelNumber_));
    // Taken before the move, which hands the layer over and leaves the local pointer empty. field_
    // is only a way to reach the layer and does not own it.
    field_ = field.get();
    adoptField(std::move(field));
    initPanels();
    initHelpLayer();

    // Half the button's own width plus 7 in from the right: a button 60 wide is placed at WIDTH -
    // 37.
    pauseButton().setPosition(at(Layout::WIDTH - pauseButton().getContentSize().width / 2 - 7, 36));
    ClassicSceneBridge::sharedInstance().linkScreen(*this);
    // Set on all levels, as showHelpLayer itself checks whether this one has anything to teach.
    scheduleOnce("showHelpLayer", kHelpDelay, [this](float) { showHelpLayer(); });
    logDebug("ClassicScene init!!!");
    return true;
}

Label& ClassicScene::addLoggedLevelLabel(Panel& panel, float scale) const {
    Label& label = addLevelLabel(panel, scale);
    logDebug("[ClassicScene] level label:%s", label.getString().c_str());
    return label;
}

void ClassicScene::initPauseLayer() {
    Panel& panel = pauseLayer();
    Label& heading = addLoggedLevelLabel(panel, Layout::FONT_PAUSE_SCALE);
    Label& caption = panel.addCaption(kWords, "high_score", 0.8f);
    Label& best = panel.addLabel(kWords, U::parseInt(static_cast<int>(storedBest())), 0.8f);
    // A stored best of 0 means that there is no record yet, here as in levelCleared.
    placePauseHeading(heading, caption, best, storedBest() != 0, -15);
    LayoutUtils::outCentreRight(caption, best, -10, 0);
    addPauseButtons(Layout::HALF_HEIGHT - 15);
}

void ClassicScene::initLevelClearedLayer(Panel& panel) {
    const Sprite& title = panel.addTitle("level_cleared.png");
    LayoutUtils::onCentreBottom(title, addLoggedLevelLabel(panel, 1), 0, -Layout::PAUSE_PUZZLE_LEVEL_GAP);

    // The star slots are never shown here; the lines of the result hang from the left one.
    const auto slots = addStarSlots(panel, Layout::LEVEL_CLEARD_MID_STAR_Y);
    for (Sprite* slot : slots) {
        slot->setVisible(false);
    }

    constexpr int kLineDrop = -Layout::LEVEL_LAYER_ITEM_GAP;
    // Hidden until levelCleared has a best to put beside it. The score label needs no hiding,
    // since it starts out empty.
    historyTitleLabel_ = &panel.addCaption(kWords, "history_high_score");
    historyTitleLabel_->setVisible(false);
    historyScoreLabel_ = &panel.addLabel(kNumbers, "");
    // Each line is placed from the one above it: the history from the left slot, the limit from
    // the history, the result from the limit. Moving one moves all those below, and the order of
    // these calls matters.
    LayoutUtils::inCentreBottom(*slots.front(), *historyTitleLabel_, 32 + kLineDrop, 42);
    LayoutUtils::outCentreRight(*historyTitleLabel_, *historyScoreLabel_, 25, 0);

    // calcPlayTime makes the same test, and the two must agree, or the panel would set a limit in
    // shots beside a result in time.
    const bool isTimed = level().getMaxTime() >= 1;
    Label& limitCaption = panel.addCaption(kWords, isTimed ? "goal_max_time" : "goal_max_shoot");
    Label& limit =
        panel.addLabel(kNumbers, U::parseInt(isTimed ? level().getMaxTime() : level().getMaxShoots()));
    LayoutUtils::inCentreBottom(*historyTitleLabel_, limitCaption, kLineDrop, 0);
    LayoutUtils::outCentreRight(limitCaption, limit, 10, 0);

    Label& resultCaption = panel.addCaption(kWords, "final_score_name");
    // Stays at 0 until levelClearedCallback counts it up to the result.
    finalScoreLabel_ = &panel.addLabel(kNumbers, "0");
    LayoutUtils::inCentreBottom(limitCaption, resultCaption, kLineDrop, 0);
    LayoutUtils::outCentreRight(resultCaption, *finalScoreLabel_, 20, 0);
}

void ClassicScene::initLevelFailedLayer(Panel& panel) {
    const Sprite& title = panel.addTitle("level_failed.png");
    LayoutUtils::onCentreBottom(title, addLoggedLevelLabel(panel, 1), 0, -Layout::PAUSE_PUZZLE_LEVEL_GAP);
    LayoutUtils::inCentre(panel.ground(), panel.addLabel(kWords, "Try it again !", 1.3f), 0, 0);
}

void ClassicScene::initHelpLayer() {
    helpLayer_ = &addPanel();
    helpLayer_->park();
    // Every level but the first gets the second picture, even those that never show it.
    // showHelpLayer is what keeps it off them.
    helpLayer_->addGround(levelNumber_ == kFirstHelpLevel ? "classic_help1.png" : "classic_help2.png");
    helpLayer_->addButton("classic_back", [this] { menuHelpBackButtonCallBack(); })
        .setPosition(at(Layout::WIDTH - 60, 128));
}

void ClassicScene::showHelpLayer() {
    const bool teaches = levelNumber_ == kFirstHelpLevel || levelNumber_ == kSecondHelpLevel;
    // The level may be over by the time the delay runs out. If level 20 is lost within those 2.7
    // seconds, its help stays away.
    if (teaches && (status() == Status::InPlay || status() == Status::Paused)) {
        helpLayer_->slideIn(0.5f);
        pauseGameWaitHelpShow();
    }
}

void ClassicScene::pauseGameWaitHelpShow() {
    logDebug("ClassicScene pauseGameWaitHelpShow");
    if (status() != Status::InPlay || field_->getIsRollIn()) {
        logDebug("ClassicScene BallRollIn");
    }
    // Reached whatever the status is; the test above decides only on the log line.
    holdPlay();
}

void ClassicScene::menuHelpBackButtonCallBack() {
    // A press while the page is not in must do nothing, or it could resume a game that something
    // else is holding.
    if (!helpLayer_->isSlidIn()) {
        return;
    }
    helpLayer_->slideOut();
    // The page may have come up over the pause panel, which then still holds the game.
    if (!pauseLayer().isSlidIn()) {
        resumePlay();
    }
}

void ClassicScene::menuSelectLevelCallback() {
    logDebug("m_status menuSelectLevelCallback:%d", static_cast<int>(status()));
    // Stored before the base callback runs, so that whatever it opens finds the mode already set.
    GameConfig::setCurrentGameMode(mode());
    SeasonGameScreen::menuSelectLevelCallback();
}

void ClassicScene::endPlay(Status status) {
    // The help must not stay over the result. Unlike the back button, this does not resume play,
    // because the level is ending.
    if (helpLayer_->isSlidIn()) {
        helpLayer_->slideOut();
    }
    SeasonGameScreen::endPlay(status);
}

int ClassicScene::calcPlayTime() {
    const PlayInfo& info = field_->getPlayInfo();
    // Gives shots in spite of its name when the level has no time limit: a maximum time of 90
    // yields the time played, one of 0 the balls shot.
    return level().getMaxTime() >= 1 ? info.getPlayTime() : info.getPlayShoots();
}

void ClassicScene::levelCleared() {
    historyTitleLabel_->setVisible(true);
    // Read before the base class goes on with the win, so it is the best as it stood until then.
    // On a first win there is none, and the result just played takes its place: 24 shots show as
    // 24.
    historyScoreLabel_->setString(
        U::parseInt(storedBest() != 0 ? static_cast<int>(storedBest()) : calcPlayTime()));
    SeasonGameScreen::levelCleared();
}

void ClassicScene::saveLevelResult() {
    const int id = level().getId();
    AchivementManager& records = AchivementManager::sharedAchivementManager();
    records.save(mode(), id, Record::make(field_->getStars(), calcPlayTime()));
    GameConfig::setClassicalCurrentLevel(id);
    // Winning level 12 opens 13, while winning 300 opens nothing, since no level follows it.
    if (id < kLastLevel) {
        GameConfig::setClassicalSeasonMaxLevel(id + 1);
    }
    // Comes last, so that the open levels are counted after this win has been recorded.
    const int season = Season::getUnlockClassicSeason(mode(), records.getAllClassicUnlockLevel());
    logDebug("Current Max Season : %d", season);
    GameConfig::setClassicalMaxSeason(season);
}

void ClassicScene::levelClearedCallback() {
    // The clock and the shot count stopped with the win, so this is the result that was saved.
    countUp(*finalScoreLabel_, calcPlayTime());
}

} // namespace drova

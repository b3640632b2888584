/*
 * Runs one Puzzle level on screen: it builds the field, panels and buttons, keeps the play clock,
 * and turns the end of play into records and a result panel. The field reaches the HUD and this
 * screen through the shared bridge. On a win, saveLevelResult must fill result_ before
 * levelClearedCallback shows it. Pausing and resuming split the play time between startTime_ and
 * earlierPlayTime_.
 */
#include "puzzle/PuzzleScene.h"

#include "engine/Engine.h"
#include "engine/scene/RenderTexture.h"
#include "model/LevelFactory.h"
#include "puzzle/PuzzleStatistics.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "services/LayoutUtils.h"
#include "services/Season.h"

namespace drova {

namespace {

constexpr int kPhotoDepth = 100;
constexpr int kHiddenButtonY = 80;
constexpr float kResultHeadingScale = 1.05f;

constexpr SeasonGameScreen::Campaign kCampaign{
    .screenName = "PuzzleScene",
    .mode = GAME_MODE_PUZZLE,
    .lastLevel = 500,
    .seasons = TARGET_SCENE_WORLD_SELECT,
    .scene = PuzzleScene::scene,
    .setCurrentLevel = Config::setCurrentLevel,
    .isLevelOpen = GameConfig::isUnlockPuzzleLevel,
    .asksForRating = [](int level) { return level == 10 || level == 31; },
};

} // namespace

ScenePtr PuzzleScene::scene() {
    return makeScene<PuzzleScene>();
}

PuzzleScene::PuzzleScene()
    : SeasonGameScreen(kCampaign),
      speedSwitch_(*this, {.position = screenCentre(), .depth = 20, .seconds = 1}) {}

bool PuzzleScene::init() {
    prepare();
    startTime_ = wallClock().now();
    auto field = PuzzleGameLayer::create(LevelFactory::createLevel(mode(), Config::getCurrentLevel()));
    // Taken before the next line moves the owning pointer away; field_ itself owns nothing.
    field_ = field.get();
    adoptField(std::move(field));
    initPanels();
    initCornerButtons();

    // Fetched only now, because making the field renews the bridge, and the screen must be linked
    // to the one that the field uses.
    PuzzleSceneBridge& bridge = PuzzleSceneBridge::sharedInstance();
    bridge.linkScreen(*this);
    bridge.updateLevelName(formatText("Level %d", numberInSeason()));
    return true;
}

void PuzzleScene::initCornerButtons() {
    pauseButton().setPosition(
        at(Layout::WIDTH - pauseButton().getContentSize().width / 2 + 5, Layout::DOUBLE_Y));

    MenuItem& speed = speedSwitch_.addTo(cornerMenu());
    speed.setPosition(at(speed.getContentSize().width / 2 - 10, kHiddenButtonY));
    speed.setVisible(false);

    cornerMenu()
        .addChild(makeButton("pause", [this] { menuPhotoCallback(); }),
                  at(Layout::HALF_WIDTH, kHiddenButtonY))
        .setVisible(false);
}

void PuzzleScene::initPauseLayer() {
    Label& heading = addLevelLabel(pauseLayer(), Layout::FONT_PAUSE_SCALE);
    addPauseBest(heading, storedBest());
    addPauseButtons(Layout::HALF_HEIGHT);
}

void PuzzleScene::initLevelClearedLayer(Panel& panel) {
    const auto slots = addStarSlots(panel, Layout::LEVEL_CLEARD_MID_STAR_Y - 37);
    // clearedPanel_ is empty until this runs, and levelClearedCallback uses it without a check.
    clearedPanel_.emplace(panel, slots, addLevelLabel(panel, kResultHeadingScale));
}

void PuzzleScene::initLevelFailedLayer(Panel& panel) {
    const Sprite& title = panel.addTitle("level_failed.png");
    LayoutUtils::outCentreBottom(title, addLevelLabel(panel, kResultHeadingScale), 75, 0);

    Label& caption = panel.addCaption(AssetsHelper::FONT_DEFAULT, "final_score_name");
    // The zero is a starting value, which levelFailedFinalCallback counts up to the final score.
    failedScoreLabel_ = &panel.addLabel(AssetsHelper::FONT_TOP_SCORE, "0");
    LayoutUtils::inCentreBottom(panel.ground(), caption, 220, 0);
    LayoutUtils::outCentreBottom(caption, *failedScoreLabel_, 20, 0);
}

void PuzzleScene::menuPhotoCallback() {
    Sprite& photo =
        addChild(RenderTexture::capture(*director().getRunningScene()), screenCentre(), kPhotoDepth);
    photo.setFlippedY(true);
    photo.setScale(0.5f);
}

void PuzzleScene::holdPlay() {
    // Banks the seconds played so far; resumePlay then restarts the clock, and the pause between
    // them is never counted.
    earlierPlayTime_ = calcPlayTime();
    SeasonGameScreen::holdPlay();
    speedSwitch_.removeWord();
}

void PuzzleScene::resumePlay() {
    startTime_ = wallClock().now();
    SeasonGameScreen::resumePlay();
}

void PuzzleScene::endPlay(Status next) {
    // When play ends from a pause, the clock restarts here, or the pause would count as play. The
    // status must be read before the base call moves on to the next one.
    if (status() == Status::Paused) {
        startTime_ = wallClock().now();
    }
    SeasonGameScreen::endPlay(next);
}

int PuzzleScene::calcPlayTime() {
    // Moves the start back by the banked seconds. Starting at 1000 and pausing at 1030 banks 30;
    // after resuming at 1100, the time at 1110 is counted from 1070, which gives 40.
    return secondsSince(startTime_ - earlierPlayTime_);
}

void PuzzleScene::saveLevelResult() {
    // Points still in flight are credited before the score is read, and the stars are closed
    // before they are counted, so the record and the panel agree.
    field_->labels().creditFlyingScores();
    field_->closeStarPickUps();
    const int spare = spareSeconds(calcPlayTime());
    const unsigned total = PuzzleStatistics::countTotalScore(spare, field_->getScore());
    result_ = {.storedBest = storedBest(),
               .timeBonus = PuzzleStatistics::kPointsForSpareSecond * spare,
               .total = total,
               .stars = field_->getCollectStarMap()};

    const int id = level().getId();
    AchivementManager& records = AchivementManager::sharedAchivementManager();
    records.save(mode(), id, Record::make(field_->getStars(), total));
    Config::setCurrentLevel(id);
    // Clearing level 12 passes on 13, the next level to open.
    GameConfig::setPuzzleSeasonMaxLevel(id + 1);
    // Worked out after the save, so that the stars just won count towards opening a season.
    const int season = Season::getUnlockSeason(mode(), records.getAllStar(mode()));
    logDebug("Current Max Season : %d", season);
    GameConfig::setPuzzleMaxSeason(season);
}

void PuzzleScene::levelClearedCallback() {
    field_->bridge().updateFrameScore(static_cast<int>(result_.total));
    // The result is moved out, so a second showing needs another save.
    clearedPanel_->show(std::move(result_));
}

void PuzzleScene::levelFailedFinalCallback() {
    // Credited first, so that the count-up ends on the full score.
    field_->labels().creditFlyingScores();
    countUp(*failedScoreLabel_, field_->getScore());
    SeasonGameScreen::levelFailedFinalCallback();
}

} // namespace drova

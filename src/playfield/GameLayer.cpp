/*
 * Sets up the play field of a level and drives it frame by frame. initWithLevel readies the parts,
 * and only a field with a track gets its steps scheduled; those steps hand the work to the parts.
 * checkStar looks for an empty board and settles what it means, using the end flags that the parts
 * share through this class. Winning, or the end of the roll-out after a loss, takes checkStar off
 * the schedule.
 */
#include "playfield/GameLayer.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/PathFactory.h"
#include "model/PathFile.h"
#include "services/GameConfig.h"

namespace drova {

namespace {

constexpr float kExitWatchInterval = 1;
constexpr float kRecoilInterval = 0.02f;

} // namespace

void GameLayer::initWithLevel() {
    scenery_.initMap(board_.ballBatchNode());
    // Comes before initLevelParams, since a speed can only be set on a track that exists, and
    // before isPlayable is first asked.
    initPath();
    initLevelParams();
    effects_.initParticleEffect(level_.getSpeed());
    gun_.initShooter(isPlayable() ? restoreBalls() : std::nullopt);
    board_.initBall();
    initFrameLayer();

    if (isPlayable()) {
        scheduleFrameSteps();
    } else {
        // The flag starts out true, and no roll-in will run here to clear it.
        isRollIn_ = false;
    }
}

void GameLayer::initLevelParams() {
    isWin_ = false;
    isLose_ = false;
    setSpeedOne(level_.getSpeed());
    setSpeedTwo(level_.getSpeed());
    targetScore_ = level_.getLevelScore();
}

void GameLayer::initPath() {
    const std::string& levelFile = level_.getSource();
    if (levelFile.empty()) {
        return; // The loader has said why there is no level.
    }
    const std::string pathFile = pathfile::nameFor(level_.getPathId());
    if (!files().exists(pathFile)) {
        pathfile::logFailure();
        logError("%s cannot be played: %s is missing", levelFile.c_str(), pathFile.c_str());
    } else if (!board_.initPath(PathFactory::create(level_.getPathId()))) {
        logError("%s cannot be played: %s has no usable \"path1\"", levelFile.c_str(), pathFile.c_str());
    } else {
        scenery_.initPathOnly();
    }
}

void GameLayer::scheduleFrameSteps() {
    roller_.startRollIn();
    schedule("runMapExitAnimation", kExitWatchInterval, [this](float) { exits_.runMapExitAnimation(); });
    schedule("attractPath", 0, [this](float) { gaps_.attractPath(); });
    schedule("cheackPushCollisionPath", 0, [this](float) { gaps_.cheackPushCollisionPath(); });
    schedule("shootBall", 0, [this](float seconds) { shootBall(seconds); });
    schedule("goBackSomeStepsPath", kRecoilInterval, [this](float) { gaps_.goBackSomeStepsPath(); });

    // Steps run in the order in which they are scheduled, so the mode's rule decides whether
    // collision comes before or after checkStar.
    const auto scheduleCollision = [this] { schedule("collision", 0, [this](float) { collision(); }); };
    if (rules_.scene.sceneryBeforeCheck) {
        scheduleCollision();
    }
    schedule("checkStar", 0, [this](float) { checkStar(); });
    if (!rules_.scene.sceneryBeforeCheck) {
        scheduleCollision();
    }
    limits_.registerGamePlayTiming();
}

void GameLayer::checkStar() {
    gun_.surveyBoard();
    roller_.checkCatchUp();
    convertGunBalls();
    if (board_.isEmpty()) {
        checkEmptyBoard();
    }
}

void GameLayer::checkEmptyBoard() {
    if (isExitClosed_) {
        // Unscheduled first, or the next frame would find the board still empty and queue
        // exitFinished again.
        unschedule("checkStar");
        runAction(call([this] { exitFinished(); }));
        return;
    }
    // A driver notices any other win, but these two skills keep the drivers from it.
    if (isProductionStopped() && (skills_.isBackSkill() || skills_.isStopSkill())) {
        if (skills_.isBackSkill()) {
            std::ranges::for_each(board_.tracks(), [](Track& track) { track.freeFrom(0); });
        }
        win();
    }
}

void GameLayer::collision() {
    // While the level is in play a lone ball is left as it is; once it has ended the count no
    // longer matters.
    if (hasEnded() || board_.getBallCount() >= 2) {
        board_.sinkCoveredBalls();
    }
}

void GameLayer::win() {
    isWin_ = true;
    unschedule("checkStar");
}

void GameLayer::addScore(int points) {
    // Adds no more than still fits in an int: at 2,147,483,600 a gain of 100 is cut to 47. A
    // negative score counts as 0 here, because subtracting it from the maximum would itself
    // overflow.
    score_ += std::min(points, std::numeric_limits<int>::max() - std::max(score_, 0));
}

void GameLayer::onMiss(const Ball&) {
    if (rules_.gun.missEndsCombo) {
        matcher_.endCombo();
    }
    matcher_.setLaserHit(false);
}

void GameLayer::holdPlay() {
    roller_.hold();
    limits_.removeGamePlayTiming();
}

void GameLayer::resumePlay() {
    roller_.release();
    limits_.registerGamePlayTiming();
}

void GameLayer::showRestScore() {
    // The clock stops first, as gameTiming does not look at the end flags and could still call
    // gameLoser during the count.
    limits_.removeGamePlayTiming();
    labels_.showRestScore();
}

void GameLayer::saveStatisticsData() {
    if (isPlayable()) {
        GameConfig::setStatisticsData(statisticsData_);
    }
}

int GameLayer::speedOf(int trackNumber) {
    const Track* track = board_.find(trackNumber);
    // For a missing track the level's speed stands in. setSpeedOf ignores such a track, so on a
    // map without track 2 a value given to setSpeedTwo is not what getSpeedTwo returns.
    return track ? track->speed : level_.getSpeed();
}

void GameLayer::setSpeedOf(int trackNumber, int milliseconds) {
    if (Track* track = board_.find(trackNumber)) {
        track->speed = milliseconds;
    }
}

} // namespace drova

/*
 * Plays one Arcade level on top of GameLayer, keeping the level's score and the run's total side
 * by side. It starts from the stored scores and, if there is one, the saved session, and save
 * writes them back. A chain that has rolled out costs a life through ArcadeRun; the result is left
 * as a flag for the scene to pick up. The laser ball has its own path through fly, laserSkill and
 * onMiss, which share the hit count and the last hit.
 */
#include "arcade/ArcadeGameLayer.h"

#include <algorithm>

#include "arcade/ArcadeRules.h"
#include "arcade/ArcadeRun.h"
#include "arcade/ArcadeSessionManager.h"
#include "engine/Engine.h"
#include "model/SpriteFactory.h"
#include "playfield/Depths.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"
#include "services/GameConfig.h"

namespace drova {

namespace {

constexpr float kBonusScale = 0.9f;

/// With one ball more, the driver's first tick would find the front of the chain at the exit.
int capacityOf(const Track& track) {
    const int furthestFront = track.exitIndex() - 2;
    // A chain of n balls spans n - 1 gaps, hence the 1 added. With the exit at 20 * kSpacing + 2
    // the front may reach 20 * kSpacing; from an entry at kSpacing that is 19 gaps, so 20 balls.
    return (furthestFront - kArcadeRules.chain.entryIndex) / kSpacing + 1;
}

} // namespace

std::shared_ptr<ArcadeGameLayer> ArcadeGameLayer::create(Level level) {
    auto field = std::make_shared<ArcadeGameLayer>(std::move(level));
    // Called on the finished object, because virtual calls made in the base constructor would not
    // reach the overrides of this class, such as initFrameLayer and restoreBalls.
    field->initWithLevel();
    return field;
}

ArcadeGameLayer::ArcadeGameLayer(Level level)
    : GameLayer(kArcadeRules, std::move(level)), allScore_(GameConfig::getArcadeCurrentScore()) {
    // Both scores are in place before create goes on to initWithLevel, so the HUD can start from
    // them.
    setScore(GameConfig::getArcadeCurrentLevelScore());
}

void ArcadeGameLayer::initFrameLayer() {
    bridge_->frameLayer = addChild(ArcadeFrameLayer::create(getScore(), targetScore()), depth::kHud);
}

std::optional<Gun::Load> ArcadeGameLayer::restoreBalls() {
    ArcadeSessionManager& session = ArcadeSessionManager::sharedArcadeSessionManager();
    ArcadeSessionManager::Chains chains = session.loadBalls();
    if (!chains.contains("path1")) {
        return std::nullopt;
    }
    for (Track& track : board().tracks()) {
        const std::vector<BallKind>& saved = chains[track.name()];
        // A saved chain longer than the track can hold loses its tail: of 30 balls with room for
        // 25, the first 25 come back.
        track.rollInCount = std::min(static_cast<int>(saved.size()), capacityOf(track));
        track.preset.assign(saved.begin(), saved.begin() + track.rollInCount);
    }
    // The chains are already set by now, so a missing ball costs only the gun's saved load.
    if (!session.currentBall || !session.nextBall) {
        return std::nullopt;
    }
    return Gun::Load{*session.currentBall, *session.nextBall};
}

void ArcadeGameLayer::save() {
    if (!isPlayable()) {
        return;
    }
    ArcadeSessionManager& session = ArcadeSessionManager::sharedArcadeSessionManager();
    // Groups the stored writes below, so that balls and scores belong to the same moment.
    const Store::Batch batch(store());
    session.setCurrentBall(gun().currentBall());
    session.setNextBall(gun().nextBall());
    session.save(board().tracks());
    // getAllScore credits the points still in flight, so it has to run before the level score is
    // read on the next line.
    GameConfig::setArcadeCurrentScore(getAllScore());
    GameConfig::setArcadeCurrentLevelScore(getScore());
}

unsigned ArcadeGameLayer::getAllScore() {
    labels().creditFlyingScores();
    return allScore_;
}

void ArcadeGameLayer::checkStar() {
    GameLayer::checkStar();
    // No driver runs during a pause to notice this win, and leaving then would save a level that is over.
    if (roller().isHeld() && !hasEnded() && hasTargetScore() && board().isEmpty()) {
        win();
    }
}

void ArcadeGameLayer::exitFinished() {
    const int lives = ArcadeRun::loseLife(getAllScore());
    logDebug("playLive:%d", lives);
    // Zero lives still play on. With 1 stored the result is 0 and the level is tried again; with 0
    // it is -1, and the base class takes over.
    if (lives < 0) {
        GameLayer::exitFinished();
    } else {
        isLifeLost_ = true;
    }
}

FlightStep ArcadeGameLayer::fly(const BallPtr& ball, float seconds) {
    if (ball->type != BUBBLE_TYPE_LASER) {
        return GameLayer::fly(ball, seconds);
    }
    matcher().setLaserHit(true);
    const auto hit = flight().cheackcollision(*ball);
    // It waits a frame for each ball that it takes, but not at the entrance, where they would never run out.
    const bool waits = hit && flight().getBallFromIndex(*hit).pathIndex >= rules().chain.feedIndex;
    if (hit) {
        laserSkill(*hit);
    }
    // A ball that waits keeps its place, so the next frame tests the same spot again and can take
    // a neighbour that is also in the beam.
    if (!waits) {
        ball->updateShootBall(seconds);
        effects().laserTrack().setPosition(ball->getMXY());
    }
    return FlightStep::FliesOn;
}

void ArcadeGameLayer::laserSkill(const PathFlagPoint& hit) {
    AudioManager::playBomb();
    Ball& touched = flight().getBallFromIndex(hit);
    // Hit and position are noted before the ball is removed, as praiseLaser may need the place
    // when the index no longer names a ball.
    hitPoint_ = hit;
    laserPosition_ = touched.getPosition();
    matcher().removeJumpBubble(*board().find(hit.pathName), touched);
    ++laserHitCount_;
}

void ArcadeGameLayer::onMiss(const Ball& ball) {
    if (ball.type != BUBBLE_TYPE_LASER) {
        GameLayer::onMiss(ball);
        return;
    }
    // laserSkill sets hitPoint_ and raises the count together, so a count above 0 means that there
    // is a point to read.
    if (laserHitCount_ > 0) {
        praiseLaser(*hitPoint_);
    }
    laserHitCount_ = 0;
    hitPoint_.reset();
    effects().laserTrack().stopSystem();
    matcher().setLaserHit(false);
}

void ArcadeGameLayer::praiseLaser(const PathFlagPoint& lastHit) {
    Track& track = *board().find(lastHit.pathName);
    const int index = lastHit.ballIndex;
    if (track.facesItsColour(index, Skills::kLaserAttractGap)) {
        track.addToBallAttracted(track.balls[index]);
    }
    // After the removals the index may lie past the end, such as 12 in a chain of 12. Then, and at
    // index 0, the word appears where the laser last hit.
    const Point where =
        index >= 1 && index < track.count() ? track.ball(index).getPosition() : laserPosition_;
    labels().showPraiseWord(SpriteFactory::LaserPraiseWord(laserHitCount_), where, depth::kEffect);
}

void ArcadeGameLayer::addScore(int points) {
    // The level's score goes up first and the HUD is told last, so it shows both new values: 50
    // points turn a level score of 200 and a total of 1000 into 250 and 1050.
    GameLayer::addScore(points);
    allScore_ += points;
    bridge_->updateLbScoreAndBar(allScore_, getScore(), targetScore());
}

void ArcadeGameLayer::showScore(int points, Point position) {
    labels().showScore(points, position, bridge_->scorePlace());
}

void ArcadeGameLayer::rewardLink(int link, Point position) {
    // A link's points are worked out here from its length, whereas rewardCombo is handed its
    // points by the caller.
    const int points = ArcadeStatistics::countLinkRemoveScore(link);
    labels().showBonus(AssetsHelper::FONT_DEFAULT, kBonusScale, formatText("Link x%d +%u", link, points),
                       position);
    addScore(points);
}

void ArcadeGameLayer::rewardCombo(int step, int points, Point position) {
    labels().showBonus(AssetsHelper::FONT_COMB, kBonusScale, formatText("Combo x%d +%u", step, points),
                       position + ScoreLabels::kComboLabelShift);
    addScore(points);
}

} // namespace drova

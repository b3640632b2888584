/*
 * Plays a Puzzle level on top of GameLayer, adding star pick-ups, the arrow skill and score
 * updates sent to the HUD over the bridge. Each flight step tests the ball against the stars first
 * and the chain second. A run with an arrow ball turns arrow mode on; the gun then holds arrows
 * until onShot has counted them down.
 */
#include "puzzle/PuzzleGameLayer.h"

#include "engine/Engine.h"
#include "playfield/Depths.h"
#include "puzzle/PuzzleRules.h"
#include "services/AssetsHelper.h"
#include "services/AudioManager.h"

namespace drova {

namespace {

constexpr float kBonusScale = 1.1f;

} // namespace

std::shared_ptr<PuzzleGameLayer> PuzzleGameLayer::create(Level level) {
    auto field = std::make_shared<PuzzleGameLayer>(std::move(level));
    // Setup waits until the object is complete, because a virtual call from a base constructor
    // would not reach the overrides here.
    field->initWithLevel();
    return field;
}

PuzzleGameLayer::PuzzleGameLayer(Level level) : GameLayer(kPuzzleRules, std::move(level)) {}

void PuzzleGameLayer::initFrameLayer() {
    bridge_->frameLayer = addChild(VeskFrameLayer::create(level()), depth::kHud);
    pickUps_.addSlots();
    showShootTips();
    showTimeTips();
}

void PuzzleGameLayer::shootBall(float seconds) {
    GameLayer::shootBall(seconds);
    pickUps_.breakThoseOverdue();
}

void PuzzleGameLayer::checkStar() {
    // No star comes out during roll-in, but the base check runs either way.
    if (!getIsRollIn()) {
        pickUps_.showThoseDue(bridge_->getBarPercentage());
    }
    GameLayer::checkStar();
}

FlightStep PuzzleGameLayer::fly(const BallPtr& ball, float seconds) {
    // Tested before the chain, so a ball that touches both takes the star, is spent, and leaves
    // the chain alone.
    if (pickUps_.collectWith(*ball)) {
        setStars(stars_ + 1);
        return FlightStep::IsSpent;
    }
    if (ball->type != BUBBLE_TYPE_ARROW) {
        return GameLayer::fly(ball, seconds);
    }
    if (const auto hit = flight().cheackcollision(*ball)) {
        arrowSkill(*hit, ball);
        return FlightStep::EndsAllShots;
    }
    ball->updateShootBall(seconds);
    return FlightStep::FliesOn;
}

void PuzzleGameLayer::arrowSkill(const PathFlagPoint& hit, const BallPtr& arrow) {
    AudioManager::playBomb();
    // The hit must name a track on this board and a ball in it, since both are used unchecked.
    Track& track = *board().find(hit.pathName);
    matcher().clearBall(track, hit.ballIndex, {track.balls[hit.ballIndex], arrow});
}

void PuzzleGameLayer::convertGunBalls() {
    GameLayer::convertGunBalls();
    // Loads only when the current ball is not yet an arrow, so repeated calls leave a loaded gun
    // as it is.
    if (isArrowMode_ && gun().currentBall()->type != BUBBLE_TYPE_ARROW) {
        gun().loadBoth(BUBBLE_TYPE_ARROW);
    }
}

BallPtr PuzzleGameLayer::drawNextBall(Point position) {
    return isArrowMode_ ? BallKind{BUBBLE_TYPE_ARROW}.make(position) : GameLayer::drawNextBall(position);
}

void PuzzleGameLayer::onShot(const Ball& ball) {
    if (ball.type != BUBBLE_TYPE_ARROW) {
        // An ordinary shot refills the count for the next time the skill is won.
        arrowShotsLeft_ = kArrowShots;
        return;
    }
    matcher().spareCombo();
    // From 3 the count goes to 2, 1 and 0, so the third arrow ends the mode.
    if (--arrowShotsLeft_ <= 0) {
        isArrowMode_ = false;
    }
}

void PuzzleGameLayer::addScore(int points) {
    // The base adds the points first, so that the HUD is sent the new score.
    GameLayer::addScore(points);
    bridge_->updateFrameLayer(getScore(), targetScore());
}

void PuzzleGameLayer::showScore(int points, Point position) {
    labels().showScore(points, position, bridge_->scorePlace());
}

void PuzzleGameLayer::rewardLink(int link, Point position) {
    const int points = PuzzleStatistics::countLinkRemoveScore(link);
    labels().showBonus(AssetsHelper::FONT_COMB, kBonusScale, formatText("Chain x%d +%u", link, points),
                       position);
    addScore(points);
}

void PuzzleGameLayer::rewardCombo(int step, int points, Point position) {
    labels().showBonus(AssetsHelper::FONT_COMB, kBonusScale, formatText("Hit x%d +%u", step, points),
                       position + ScoreLabels::kComboLabelShift);
    addScore(points);
}

} // namespace drova

#pragma once

#include "arcade/ArcadeSceneBridge.h"
#include "playfield/GameLayer.h"

namespace drova {

/// One level of an Arcade run. Every point counts for the level and for the run, a chain at the exit costs
/// a life, and the laser ball flies on along its beam, taking what it touches.
class ArcadeGameLayer : public GameLayer {
public:
    static std::shared_ptr<ArcadeGameLayer> create(Level level);

    explicit ArcadeGameLayer(Level level);

    /// The run's total, with the points that were still flying to the score.
    unsigned getAllScore();

    /// True once, when the chain has rolled out and a life was left to pay for it.
    bool takeLifeLost() { return std::exchange(isLifeLost_, false); }

    /// Stores the unfinished level, to be resumed later.
    void save();

    const ArcadeSceneBridge& bridge() const { return *bridge_; }
    void addScore(int points) override;

private:
    void initFrameLayer() override;
    std::optional<Gun::Load> restoreBalls() override;
    void checkStar() override;
    void exitFinished() override;
    void onNormalSpeed() override { bridge_->reportNormalSpeed(); }

    void onShot(const Ball&) override { laserHitCount_ = 0; }
    FlightStep fly(const BallPtr& ball, float seconds) override;
    void onMiss(const Ball& ball) override;
    void laserSkill(const PathFlagPoint& hit);
    void praiseLaser(const PathFlagPoint& lastHit);

    void showScore(int points, Point position) override;
    void rewardLink(int link, Point position) override;
    void rewardCombo(int step, int points, Point position) override;
    void showRestScoreCallback() override { bridge_->levelCleared(); }

    std::shared_ptr<ArcadeSceneBridge> bridge_ = ArcadeSceneBridge::renew();
    unsigned allScore_;
    bool isLifeLost_ = false;

    // What the flying laser ball has taken so far.
    int laserHitCount_ = 0;
    std::optional<PathFlagPoint> hitPoint_;
    Point laserPosition_;
};

} // namespace drova

#pragma once

#include "playfield/GameLayer.h"
#include "puzzle/PuzzleSceneBridge.h"
#include "puzzle/StarPickUps.h"

namespace drova {

/// A Puzzle level: balls keep coming until the target score is reached, and then the board must be cleared.
/// Stars appear on the way, and the arrow skill gives three shots that each take out the ball they hit.
class PuzzleGameLayer : public GameLayer {
public:
    static std::shared_ptr<PuzzleGameLayer> create(Level level);

    explicit PuzzleGameLayer(Level level);

    int getStars() const { return stars_; }
    void setStars(int stars) { stars_ = stars; }
    std::map<int, bool> getCollectStarMap() const { return pickUps_.collectedStars(); }
    /// The stars as they stand become the result: no ball takes another.
    void closeStarPickUps() { pickUps_.close(); }

    const PuzzleSceneBridge& bridge() const { return *bridge_; }
    void addScore(int points) override;

private:
    static constexpr int kArrowShots = 3;

    void initFrameLayer() override;
    void shootBall(float seconds) override;
    void checkStar() override;
    FlightStep fly(const BallPtr& ball, float seconds) override;
    void onReactionOver() override { matcher().endLink(); }

    void fireOwnSkills(const Run& run) override { isArrowMode_ |= Skills::hasArrowBall(run); }
    void convertGunBalls() override;
    bool allowsSwap() const override { return !isArrowMode_; }
    BallPtr drawNextBall(Point position) override;
    void onShot(const Ball& ball) override;
    void arrowSkill(const PathFlagPoint& hit, const BallPtr& arrow);

    void showScore(int points, Point position) override;
    void rewardLink(int link, Point position) override;
    void rewardCombo(int step, int points, Point position) override;

    void showTimeTips() override { bridge_->updateTimeTips(getPlayInfo()); }
    void showShootTips() override { bridge_->updateShootTips(getPlayInfo()); }
    void showRestScoreCallback() override { bridge_->levelCleared(); }

    std::shared_ptr<PuzzleSceneBridge> bridge_ = PuzzleSceneBridge::renew();
    StarPickUps pickUps_{*this};
    int stars_ = 0;
    bool isArrowMode_ = false;
    int arrowShotsLeft_ = kArrowShots;
};

} // namespace drova

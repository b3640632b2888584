#pragma once

#include "classic/ClassicSceneBridge.h"
#include "classic/Goal.h"
#include "playfield/GameLayer.h"

namespace drova {

/// A Classic level: balls keep coming until every goal is met, and then the board must be cleared, all
/// within a limit of time or shots. Runs earn no points here.
class ClassicGameLayer : public GameLayer {
public:
    static std::shared_ptr<ClassicGameLayer> create(Level level);

    explicit ClassicGameLayer(Level level);

    /// Classic has none to collect.
    int getStars() const { return stars_; }
    void setStars(int stars) { stars_ = stars; }

    bool isProductionStopped() const override { return isProductionStopped_; }

private:
    void initFrameLayer() override;
    void collision() override;
    bool isCompletedGoal();

    void onBallCleared(const Ball& ball) override { addPlayinfoForBubbles(ball); }
    void onReactionOver() override;
    void addPlayinfoForBubbles(const Ball& ball);
    void addPlayInfoForChains(int links);

    void showScore(int, Point) override {}
    void rewardLink(int, Point) override {}
    void rewardCombo(int step, int points, Point position) override;
    void showLinkScore(int links, Point position);
    void showCombScore(int combo, Point position);

    void showTimeTips() override { bridge_->updateTimeTips(getPlayInfo()); }
    void showShootTips() override { bridge_->updateShootTips(getPlayInfo()); }
    void showRestScoreCallback() override { bridge_->levelCleared(); }

    std::shared_ptr<ClassicSceneBridge> bridge_ = ClassicSceneBridge::renew();
    std::vector<Goal> goals_;
    int stars_ = 0;
    bool isProductionStopped_ = false;
};

} // namespace drova

/*
 * Builds Arcade's HUD and keeps it up to date. The score label follows the total of the run, while
 * the bar follows the level's score against its target, so a new level can open with a high score
 * and an empty bar.
 */
#include "arcade/ArcadeFrameLayer.h"

#include <cmath>

#include "engine/scene/Sprite.h"
#include "services/AssetsHelper.h"
#include "services/GameConfig.h"
#include "services/Layout.h"

namespace drova {

std::shared_ptr<ArcadeFrameLayer> ArcadeFrameLayer::create(int levelScore, int targetScore) {
    auto hud = std::make_shared<ArcadeFrameLayer>();
    hud->initTimeBar(levelScore, targetScore);
    return hud;
}

void ArcadeFrameLayer::initTimeBar(int levelScore, int targetScore) {
    constexpr const char* kFont = AssetsHelper::FONT_DEFAULT_SMALL;
    // In whole percents, as the bar is stored.
    addLevelBar(std::trunc(percentOf(levelScore, targetScore)));
    levelNameLabel_ = &addLeftLabel(kFont, "0", levelNamePlace(), 1);
    // Read from the store, since levelScore covers the current level alone.
    scoreLabel_ = &addLabel(kFont, std::to_string(GameConfig::getArcadeCurrentScore()),
                            at(Layout::TOP_SCORE_X, Layout::TOP_LEVEL_Y - 2), 1.3f);
    addLives(GameConfig::getPlayLive());
}

void ArcadeFrameLayer::addLives(int lives) {
    // A count outside 0 to 3 draws no icons at all. Otherwise three are drawn, and 2 lives give
    // two bright ones and a black one.
    if (lives < 0 || lives > kMostLives) {
        return;
    }
    for (int i = 0; i < kMostLives; ++i) {
        addChild(Sprite::fromFrame(i < lives ? "live.png" : "live_black.png"), hudIconPlace(i),
                 kContentDepth);
    }
}

void ArcadeFrameLayer::updateLbScoreAndBar(unsigned runTotal, int levelScore, int targetScore) {
    updateLbScore(static_cast<int>(runTotal));
    updateBar(levelScore, targetScore);
}

void ArcadeFrameLayer::updateBar(int levelScore, int targetScore) {
    const float percent = percentOf(levelScore, targetScore);
    levelBar_->setPercentage(percent);
    GameConfig::setArcadeCurrentBar(percent);
}

} // namespace drova

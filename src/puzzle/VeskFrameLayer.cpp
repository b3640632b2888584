/*
 * Builds Puzzle's HUD and keeps its limit labels up to date. The level's limits decide once, in
 * initTimeBar, which labels are visible; the update methods leave a label alone when its limit is
 * not set.
 */
#include "puzzle/VeskFrameLayer.h"

#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr const char* kFont = AssetsHelper::FONT_DEFAULT;
constexpr float kLabelScale = 0.85f;

} // namespace

std::shared_ptr<VeskFrameLayer> VeskFrameLayer::create(const Level& level) {
    auto hud = std::make_shared<VeskFrameLayer>(level);
    // The label pointers are null until this runs, so a HUD must come from create. It keeps a
    // reference to the level, which must outlive it.
    hud->initTimeBar();
    return hud;
}

void VeskFrameLayer::initTimeBar() {
    addLevelBar(percentOf(0, level_.getLevelScore()));
    levelNameLabel_ = &addLeftLabel(kFont, "0", levelNamePlace(), kLabelScale);
    shootTipsLabel_ = &addLeftLabel(kFont, "0", at(Layout::TOP_LEVEL_X, Layout::TOP_LEVEL_Y), kLabelScale);
    timeTipsLabel_ = &addLeftLabel(kFont, "0", levelNamePlace(), kLabelScale);
    scoreLabel_ = &addLabel(kFont, "0", at(Layout::TOP_SCORE_X, Layout::TOP_LEVEL_Y), kLabelScale);

    // A limit below 1 means none. Without limits the name shows; a time limit alone puts the time
    // in the name's place, and a shot limit alone hides the name and shows the shots.
    const bool limitsTime = level_.getMaxTime() >= 1;
    const bool limitsShots = level_.getMaxShoots() >= 1;
    levelNameLabel_->setVisible(limitsTime == limitsShots);
    timeTipsLabel_->setVisible(limitsTime);
    shootTipsLabel_->setVisible(limitsShots);
}

void VeskFrameLayer::updateTimeTips(const PlayInfo& info) {
    if (level_.getMaxTime() >= 1) {
        timeTipsLabel_->setString("Time: " + U::parseInt(remaining(level_.getMaxTime(), info.getPlayTime())));
    }
}

void VeskFrameLayer::updateShootTips(const PlayInfo& info) {
    if (level_.getMaxShoots() >= 1) {
        shootTipsLabel_->setString("Shoots: " +
                                   U::parseInt(remaining(level_.getMaxShoots(), info.getPlayShoots())));
    }
}

} // namespace drova

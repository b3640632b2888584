/*
 * Lays out the strip at the bottom of the field and keeps its score label and level bar up to
 * date. addLevelBar must have run, and the labels must have been set, before an update is called,
 * since the pointers are used unchecked. updateFrameLayer stores score and target, and
 * updateTimeBar shows what is stored.
 */
#include "playfield/screen/FrameLayer.h"

#include <algorithm>
#include <array>

#include "engine/scene/Sprite.h"
#include "services/BLabelGrowTo.h"
#include "services/Layout.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr float kCountUpSeconds = 0.5f;
constexpr int kLevelNameIndent = 18;
constexpr std::array kIconXs{Layout::FIRST_STAR_BLACK_X, Layout::SECOND_STAR_BLACK_X,
                             Layout::THIRD_STAR_BLACK_X};

} // namespace

// Numbers outside the row are pulled to its ends: -1 gives the first icon and 5 the third.
Point hudIconPlace(int icon) {
    return at(kIconXs[std::clamp<int>(icon, 0, kIconXs.size() - 1)], Layout::SECOND_STAR_BLACK_Y);
}

// A count still running is stopped first, or two of them would write to the same label.
void countUp(Label& label, int to) {
    label.stopAllActions();
    label.runAction(brackle2d::BLabelGrowTo::actionWithDuration(kCountUpSeconds, to));
}

void FrameLayer::addBottomPanel(std::string_view frameName) {
    Sprite& panel = addChild(Sprite::fromFrame(frameName), 1);
    // The sprite is placed by its centre, so half its height puts its lower edge at 0.
    panel.setPosition(at(Layout::HALF_WIDTH, panel.getContentSize().height / 2));
}

Label& FrameLayer::addLabel(const char* font, std::string_view text, Point position, float scale) {
    Label& label = addChild(Label::withBitmapFont(font, text), position, kContentDepth);
    label.setScale(scale);
    return label;
}

Label& FrameLayer::addLeftLabel(const char* font, std::string_view text, Point position, float scale) {
    Label& label = addLabel(font, text, position, scale);
    label.setAnchorPoint({0, 0.5f});
    return label;
}

void ScoreFrameLayer::addLevelBar(float percent) {
    addBottomPanel("bottom_bg.png");
    const Point place = at(Layout::PROGRESS_BAR_X, Layout::PROGRESS_BAR_Y);
    addChild(Sprite::fromFrame("progress_empty.png"), place, kContentDepth);
    levelBar_ =
        &addChild(ProgressTimer::create("progress_full.png", ProgressTimer::Type::Bar), place, kContentDepth);
    levelBar_->setPercentage(percent);
}

Point ScoreFrameLayer::levelNamePlace() {
    return at(Layout::TOP_LEVEL_X + kLevelNameIndent, Layout::TOP_LEVEL_Y);
}

// A score of 250 towards 1000 gives 25. The result is not capped: 1500 towards 1000 gives 150.
float ScoreFrameLayer::percentOf(int score, int targetScore) {
    return targetScore > 0 ? static_cast<float>(static_cast<double>(score) / targetScore * 100) : 100;
}

void ScoreFrameLayer::updateFrameLayer(int score, int targetScore) {
    score_ = score;
    targetScore_ = targetScore;
    updateTimeBar();
}

void ScoreFrameLayer::updateTimeBar() {
    updateLbScore(score_);
    levelBar_->setPercentage(percentOf(score_, targetScore_));
}

void ScoreFrameLayer::updateLbScore(int score) {
    countUp(*scoreLabel_, score);
}

// The running count must be stopped, or it would write over the total. The total is stored too, so
// a later updateTimeBar starts from it.
void ScoreFrameLayer::updateEndingScore(int total) {
    score_ = total;
    scoreLabel_->stopAllActions();
    scoreLabel_->setString(U::parseInt(total));
}

} // namespace drova

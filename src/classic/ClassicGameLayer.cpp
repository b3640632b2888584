/*
 * Runs the goals of a Classic level on top of GameLayer. Cleared balls, finished runs and combos
 * are counted in PlayInfo; collision() then refreshes the HUD from it and tests the goals. Once
 * all are met, isProductionStopped_ stays set and both steps are skipped.
 */
#include "classic/ClassicGameLayer.h"

#include <algorithm>

#include "classic/ClassicRules.h"
#include "engine/Engine.h"
#include "playfield/Depths.h"
#include "services/AssetsHelper.h"

namespace drova {

namespace {

constexpr Point kLinkLabelPlace{450, 100};

/// A combo label that would stand nearer than this to a side of the screen is moved in to kComboLabelInset.
constexpr int kComboLabelMargin = 190;
constexpr int kComboLabelInset = 200;

// A type without a counter is ignored, and none is added for it.
void countOne(std::vector<TypeNums>& counters, int type) {
    const auto counter = std::ranges::find(counters, type, &TypeNums::getType);
    if (counter != counters.end()) {
        counter->setNums(counter->getNums() + 1);
    }
}

} // namespace

std::shared_ptr<ClassicGameLayer> ClassicGameLayer::create(Level level) {
    auto field = std::make_shared<ClassicGameLayer>(std::move(level));
    field->initWithLevel();
    return field;
}

// The parameter has been moved into the base by the time goals_ is built, so the goals are read
// from this->level().
ClassicGameLayer::ClassicGameLayer(Level level)
    : GameLayer(kClassicRules, std::move(level)), goals_(Goal::allOf(this->level())) {}

void ClassicGameLayer::initFrameLayer() {
    bridge_->frameLayer = addChild(ClassicFrameLayer::create(level()), depth::kHud);
}

void ClassicGameLayer::collision() {
    GameLayer::collision();
    if (!isProductionStopped_) {
        bridge_->updateFrameLayer(getPlayInfo());
        isProductionStopped_ = isCompletedGoal();
    }
}

// With no goals at all this is true at once, as all_of() is for an empty range.
bool ClassicGameLayer::isCompletedGoal() {
    return std::ranges::all_of(goals_, [this](const Goal& goal) { return goal.isMet(getPlayInfo()); });
}

void ClassicGameLayer::onReactionOver() {
    if (const int links = matcher().link(); links > 1) {
        addPlayInfoForChains(links);
        showLinkScore(links, kLinkLabelPlace);
    }
    matcher().endLink();
}

void ClassicGameLayer::addPlayinfoForBubbles(const Ball& ball) {
    countOne(limits().playInfo().getPlayBubbles(), ball.type);
}

// Only the exact length counts: a run of 4 does not add to a counter for 3.
void ClassicGameLayer::addPlayInfoForChains(int links) {
    countOne(limits().playInfo().getPlayChains(), links);
}

void ClassicGameLayer::rewardCombo(int step, int points, Point position) {
    PlayInfo& info = limits().playInfo();
    // Keeps the best combo, so a 2 after a 5 leaves 5.
    info.setPlayComb(std::max(info.getPlayComb(), step));

    int x = static_cast<int>(position.x);
    // An x of 150 becomes 200, while 190 stays; the right side mirrors this.
    if (x < kComboLabelMargin) {
        x = kComboLabelInset;
    } else if (Layout::WIDTH - x < kComboLabelMargin) {
        x = Layout::WIDTH - kComboLabelInset;
    }
    showCombScore(matcher().combo(), at(x, std::trunc(position.y)));
    addScore(points);
}

void ClassicGameLayer::showLinkScore(int links, Point position) {
    labels().showBonus(AssetsHelper::FONT_DEFAULT, 1.2f, formatText("Chain x%d ", links), position);
}

void ClassicGameLayer::showCombScore(int combo, Point position) {
    labels().showBonus(AssetsHelper::FONT_COMB, 1.1f, formatText("Combos x%d", combo), position);
}

} // namespace drova

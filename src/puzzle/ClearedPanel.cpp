/*
 * Fills in the score lines of the cleared panel and then plays the stars as a chain of callbacks.
 * show sets the texts and starts the first star; each landing in starLanded starts the next
 * collected one, and the last leads to countTotalScore, which stamps the badge for a new best.
 * starsToShow_ and newHighScore_ carry the result through these animations, so the panel object
 * must outlive them.
 */
#include "puzzle/ClearedPanel.h"

#include <algorithm>

#include "playfield/screen/FrameLayer.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "services/LayoutUtils.h"
#include "services/U.h"

namespace drova {

namespace {

constexpr const char* kWords = AssetsHelper::FONT_DEFAULT;
constexpr const char* kNumbers = AssetsHelper::FONT_TOP_SCORE;
constexpr int kFirstSlotTag = 101;
constexpr int kLastStar = 3;
constexpr float kDrop = Layout::LEVEL_CLEARD_STAR_OFFSET;

} // namespace

ClearedPanel::ClearedPanel(Panel& panel, const std::array<Sprite*, 3>& slots, Label& levelLabel)
    : panel_(panel),
      slots_(slots),
      badge_(&panel.addHighScoreBadge()),
      historyScoreCaption_(&panel.addCaption(kWords, "history_high_score")),
      historyScoreLabel_(&panel.addLabel(kNumbers, "")),
      totalScoreLabel_(&panel.addLabel(kNumbers, "0")),
      timeBonusLabel_(&panel.addLabel(kNumbers, "0")) {
    // Each item is placed against one that already has its place, so the order of these calls
    // matters: the time caption hangs below the total caption, which hangs below the first slot.
    historyScoreCaption_->setVisible(false);
    LayoutUtils::outCentreBottom(panel.addTitle("level_cleared.png"), *historyScoreCaption_, 15, -50);
    LayoutUtils::outCentreRight(*historyScoreCaption_, *historyScoreLabel_, 50, 0);

    for (int tag = kFirstSlotTag; Sprite * slot : slots_) {
        slot->setTag(tag++);
    }
    LayoutUtils::outCentreTop(*slots_[1], levelLabel, 8, 0);

    Label& totalCaption = panel.addCaption(kWords, "final_score_name");
    LayoutUtils::outCentreBottom(*slots_[0], totalCaption, 4, 20);
    LayoutUtils::outCentreRight(totalCaption, *totalScoreLabel_, 40, 0);

    Label& timeCaption = panel.addCaption(kWords, "time");
    LayoutUtils::outCentreBottom(totalCaption, timeCaption, 4, 0);
    LayoutUtils::outCentreRight(timeCaption, *timeBonusLabel_, 40, 0);
}

void ClearedPanel::show(Result result) {
    // A stored best of 0 stands for no best yet, and its line stays hidden.
    const bool hasBest = result.storedBest != 0;
    historyScoreCaption_->setVisible(hasBest);
    historyScoreLabel_->setString(hasBest ? U::parseInt(static_cast<int>(result.storedBest)) : "");
    timeBonusLabel_->setString(U::parseInt(result.timeBonus));
    countUp(*totalScoreLabel_, static_cast<int>(result.total));

    // Equalling the best does not count as a new one.
    newHighScore_ = result.storedBest < result.total;
    starsToShow_ = std::move(result.stars);
    if (const int first = starAfter(0)) {
        showStar(first);
    }
}

// The map is sorted by number, so the first match is the nearest star: with 1 and 3 collected, 1
// leads to 3. Star numbers must be 1 to 3, since showStar uses them to pick a slot and 0 means
// none.
int ClearedPanel::starAfter(int number) const {
    const auto star = std::ranges::find_if(
        starsToShow_, [&](const auto& each) { return each.first > number && each.second; });
    return star == starsToShow_.end() ? 0 : star->first;
}

void ClearedPanel::showStar(int number) {
    const Point slot = slots_[number - 1]->getPosition();
    Sprite& star = panel_.addPicture("large_star.png");
    star.setPosition(slot);
    Panel::stamp(star, {-kDrop, -kDrop}, {kDrop, kDrop}, 1, [=, this] { starLanded(number, slot); });
}

void ClearedPanel::starLanded(int number, Point position) {
    const int next = starAfter(number);
    // A star bursts when its direct neighbour follows or when it is the third: with 1 and 3
    // collected, only 3 bursts.
    if (next == number + 1 || number == kLastStar) {
        panel_.showStarExploading(position);
    }
    if (next != 0) {
        showStar(next);
    } else {
        countTotalScore();
    }
}

void ClearedPanel::countTotalScore() {
    if (newHighScore_) {
        Panel::stamp(*badge_, {kDrop, -kDrop}, {-kDrop, kDrop}, 1,
                     [this] { panel_.showStarExploading(badge_->getPosition()); });
    }
}

} // namespace drova

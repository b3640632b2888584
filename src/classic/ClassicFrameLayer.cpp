/*
 * Shows what a Classic level still asks for. create() lays out a number for the time or shot
 * limit, then a place for each goal. After that the owner passes in the PlayInfo, and the labels
 * are rewritten from the level's amounts and what has been achieved. The level is held by
 * reference, so it must outlive the HUD.
 */
#include "classic/ClassicFrameLayer.h"

#include <array>

#include "engine/Engine.h"
#include "services/AssetsHelper.h"
#include "services/Layout.h"
#include "services/U.h"

namespace drova {

namespace {

struct SlotPlace {
    Point picture;
    Point label;
};

// The names run crosswise: a picture stands at GOAL_LABEL_* and its number at GOAL_PLAY_*.
constexpr std::array<SlotPlace, 4> kSlotPlaces{{
    {at(Layout::GOAL_LABEL_FIRST_X, Layout::GOAL_LABEL_FIRST_Y),
     at(Layout::GOAL_PLAY_FIRST_X, Layout::GOAL_PLAY_FIRST_Y)},
    {at(Layout::GOAL_LABEL_SECOND_X, Layout::GOAL_LABEL_SECOND_Y),
     at(Layout::GOAL_PLAY_SECOND_X, Layout::GOAL_PLAY_SECOND_Y)},
    {at(Layout::GOAL_LABEL_THIRD_X, Layout::GOAL_LABEL_THIRD_Y),
     at(Layout::GOAL_PLAY_THIRD_X, Layout::GOAL_PLAY_THIRD_Y)},
    {at(Layout::GOAL_LABEL_FOUR_X, Layout::GOAL_LABEL_FOUR_Y),
     at(Layout::GOAL_PLAY_FOUR_X, Layout::GOAL_PLAY_FOUR_Y)},
}};

constexpr Point kTipsPlace{168, 32};
constexpr int kShortestPicturedLink = 2;
constexpr std::array kLinkWords{"two", "three", "four", "five", "six", "seven"};

/// A combo is paid from the third clear on, so a goal of n takes n + 2 clears in a row.
constexpr int kUnpaidClears = 2;

// A fifth goal, slot 4, gets a default SlotPlace instead of a read past the end of the table.
SlotPlace placeOf(std::size_t slot) {
    return slot < kSlotPlaces.size() ? kSlotPlaces[slot] : SlotPlace{};
}

std::shared_ptr<Sprite> scaledPicture(std::string_view frameName, float scale) {
    auto picture = Sprite::fromFrame(frameName);
    picture->setScale(scale);
    return picture;
}

} // namespace

std::shared_ptr<ClassicFrameLayer> ClassicFrameLayer::create(const Level& level) {
    auto hud = std::make_shared<ClassicFrameLayer>(level);
    hud->initTimeBar();
    return hud;
}

void ClassicFrameLayer::initTimeBar() {
    // Time takes precedence: limits of 60 s and 30 shots give the time panel and 60. With neither
    // limit there is no panel, but the label is still made.
    const bool isTimed = level_.getMaxTime() >= 1;
    if (isTimed || level_.getMaxShoots() >= 1) {
        addBottomPanel(isTimed ? "bottom_time_new.png" : "bottom_shoots_new.png");
    }
    const int limit = isTimed ? level_.getMaxTime() : level_.getMaxShoots();
    tipsLabel_ = &addLeftLabel(AssetsHelper::FONT_DEFAULT, U::parseInt(limit), kTipsPlace, 0.93f);
    initGoalBottomLayer();
}

void ClassicFrameLayer::initGoalBottomLayer() {
    // All the pictures first, then all the labels: that way each kind is drawn in one go.
    const std::vector<Goal> goals = Goal::allOf(level_);
    for (std::size_t i = 0; i < goals.size(); ++i) {
        if (auto picture = getSpriteByGoalType(goals[i].kind, goals[i].type)) {
            addChild(std::move(picture), placeOf(i).picture, kContentDepth);
        }
    }
    for (const Goal& goal : goals) {
        // slots_ starts empty and grows by one each turn, so its size is the goal's index and the
        // number lines up with the picture from the first loop.
        Label& label = addLabel(AssetsHelper::FONT_DEFAULT, U::parseInt(goal.amount),
                                placeOf(slots_.size()).label, 0.85f);
        slots_.push_back({goal, &label, goal.amount});
    }
    logDebug("ClassicFrameLayer t_pLblGameGoalNums:%d", static_cast<int>(slots_.size()));
}

std::shared_ptr<Sprite> ClassicFrameLayer::getSpriteByGoalType(Goal::Kind kind, int type) {
    if (kind == Goal::Kind::Bubbles) {
        return isColour(type) ? scaledPicture(formatText("%c_001.png", colourLetter(type)), 0.7f) : nullptr;
    }
    if (kind == Goal::Kind::Chains) {
        // Only lengths 2 to 7 have a picture: 2 gives index 0, the word "two", and 8 gives 6, past
        // the end of the list.
        const int word = type - kShortestPicturedLink;
        const bool isPictured = word >= 0 && word < std::ssize(kLinkWords);
        return isPictured ? Sprite::fromFrame(formatText("%s_chain.png", kLinkWords[word])) : nullptr;
    }
    return scaledPicture("combo.png", 1.08f);
}

void ClassicFrameLayer::updateFrameLayer(const PlayInfo& info) {
    for (Slot& slot : slots_) {
        int missing = remaining(slot.goal.amount, slot.goal.achieved(info).value_or(0));
        // A combo is not counted down: its full price stays up until the goal is met, so a goal of
        // 3 shows 5 and then 0.
        if (slot.goal.kind == Goal::Kind::Combo && missing > 0) {
            missing = slot.goal.amount + kUnpaidClears;
        }
        if (missing != slot.shown) {
            slot.shown = missing;
            slot.label->setString(U::parseInt(missing));
        }
    }
}

// A limit below 1 means none, so the label is left alone; 60 with 45 used shows 15.
void ClassicFrameLayer::showLeft(int limit, int used) {
    if (limit >= 1) {
        tipsLabel_->setString(U::parseInt(remaining(limit, used)));
    }
}

} // namespace drova

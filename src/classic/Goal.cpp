/*
 * Turns what a level asks for into one list of goals, and finds how far the play has come with
 * each.
 */
#include "classic/Goal.h"

#include <algorithm>

namespace drova {

std::vector<Goal> Goal::allOf(const Level& level) {
    std::vector<Goal> goals;
    for (const TypeNums& goal : level.getBubbleGoals()) {
        goals.push_back({Kind::Bubbles, goal.getType(), goal.getNums()});
    }
    for (const TypeNums& goal : level.getChainGoals()) {
        goals.push_back({Kind::Chains, goal.getType(), goal.getNums()});
    }
    // Added without a check, because the sweep below drops any goal under 1. The type 0 is a
    // filler that achieved does not read for a combo.
    goals.push_back({Kind::Combo, 0, level.getCombGoal()});
    std::erase_if(goals, [](const Goal& goal) { return goal.amount < 1; });
    return goals;
}

std::optional<int> Goal::achieved(const PlayInfo& info) const {
    if (kind == Kind::Combo) {
        return info.getPlayComb();
    }
    const auto& counters = kind == Kind::Bubbles ? info.getPlayBubbles() : info.getPlayChains();
    // The first counter of this type wins. With none there is no value, which isMet takes as met.
    const auto counter = std::ranges::find(counters, type, &TypeNums::getType);
    return counter == counters.end() ? std::nullopt : std::optional(counter->getNums());
}

} // namespace drova

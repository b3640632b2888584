#include "bot/Judge.h"

#include <algorithm>
#include <array>

namespace drova::bot {

namespace {

constexpr int kShortestRun = 3;
constexpr float kDangerBegins = 0.6f; ///< Of the way to the exit.

constexpr float kPairWorth = 1.2f;
constexpr float kStrayWorth = -0.5f;
constexpr float kSplitWorth = -1.5f;
constexpr float kLinkWorth = 1;
constexpr float kSkillWorth = 2;
constexpr float kWantedColourWorth = 0.4f;
constexpr float kWantedLinkWorth = 12;
constexpr float kWantedComboWorth = 2;

/// The marbles on either side of a shot that a person takes in, as runs of one colour.
class Neighbourhood {
public:
    struct Run {
        BubbleTypes colour = BUBBLE_TYPE_NONE;
        int length = 0;
        bool hasSkill = false;
    };

    /// What follows from clearing a run.
    struct Reaction {
        int links = 0;
        float worth = 0;
    };

    /// With a colour, as it will be once such a marble has gone in before the one at the slot.
    Neighbourhood(const Chain& chain, int slot, BubbleTypes shot) {
        const int end = std::min(slot + kReach, static_cast<int>(chain.size()));
        for (int i = std::max(slot - kReach, 0); i < slot; ++i) {
            append(chain[i]);
        }
        if (shot != BUBBLE_TYPE_NONE) {
            append({.colour = shot});
        }
        centre_ = count_ - 1;
        for (int i = slot; i < end; ++i) {
            append(chain[i]);
        }
    }

    /// The run that holds the shot, or else the marble before the slot.
    int centre() const { return centre_; }
    int lengthOf(int run) const { return runs_[run].length; }

    Reaction clear(int run, const Wants& wants) const {
        Reaction reaction{1, worthOf(runs_[run], wants)};
        for (int behind = run - 1, ahead = run + 1; behind >= 0 && ahead < count_; --behind, ++ahead) {
            const Run &rear = runs_[behind], &front = runs_[ahead];
            if (rear.colour == BUBBLE_TYPE_NONE || rear.colour != front.colour) {
                break;
            }
            if (rear.length + front.length < kShortestRun) {
                reaction.worth += kPairWorth;
                break;
            }
            ++reaction.links;
            reaction.worth += kLinkWorth + worthOf(rear, wants) + worthOf(front, wants);
        }
        return reaction;
    }

    /// How near the best run here is to setting off a link that a goal asks for, from 0 to 1.
    float promise(const Wants& wants) const {
        float best = 0;
        for (int run = 1; run + 1 < count_; ++run) {
            if (const int missing = marblesToWantedLink(run, wants); missing < kHopeless) {
                best = std::max(best, 1 / static_cast<float>(1 + missing));
            }
        }
        return best;
    }

private:
    static constexpr int kReach = 12;
    static constexpr int kHopeless = 5;

    static float worthOf(const Run& run, const Wants& wants) {
        const float each = 1 + (wants.colours.test(run.colour) ? kWantedColourWorth : 0);
        return each * static_cast<float>(run.length) + (run.hasSkill ? kSkillWorth : 0);
    }

    int marblesToWantedLink(int run, const Wants& wants) const {
        int missing = std::max(kShortestRun - runs_[run].length, 1);
        for (int step = 1; step <= run && run + step < count_ && step + 1 < std::ssize(wants.links); ++step) {
            const Run &rear = runs_[run - step], &front = runs_[run + step];
            if (rear.colour == BUBBLE_TYPE_NONE || rear.colour != front.colour) {
                break;
            }
            missing += std::max(kShortestRun - rear.length - front.length, 0);
            if (wants.links.test(step + 1)) {
                return missing;
            }
        }
        return kHopeless;
    }

    void append(const Marble& marble) {
        if (count_ == 0 || runs_[count_ - 1].colour != marble.colour) {
            runs_[count_++] = {marble.colour};
        }
        ++runs_[count_ - 1].length;
        runs_[count_ - 1].hasSkill |= marble.hasSkill;
    }

    std::array<Run, 2 * kReach + 1> runs_;
    int count_ = 0;
    int centre_ = 0;
};

bool splitsARun(const Chain& chain, int slot) {
    return slot > 0 && slot < std::ssize(chain) && chain[slot].isSeen() &&
           chain[slot].colour == chain[slot - 1].colour;
}

} // namespace

Judge::Judge(const Sight& sight) : sight_(sight) {
    for (const Chain& chain : sight.chains) {
        if (!chain.empty()) {
            danger_ = std::max(danger_, (chain.back().progress - kDangerBegins) / (1 - kDangerBegins));
        }
    }
}

float Judge::worthOf(BubbleTypes shot, Impact impact) const {
    const Chain& chain = sight_.chains[impact.chain];
    const float worth = isColour(shot) ? worthOfMarble(chain, impact.marble + (impact.isAhead ? 1 : 0), shot)
                                       : worthOfArrow(chain, impact.marble);
    // What is cleared near the exit matters most, and more so the nearer the chain has come.
    const float progress = chain[impact.marble].progress;
    return worth > 0 ? worth * (1 + (0.3f + 2 * danger_) * progress * progress) : worth;
}

float Judge::worthOfMiss() const {
    // Throwing a marble away is for when there is no room for strays.
    return sight_.isFeedOver || danger_ > 0.5f ? kStrayWorth / 2 : kStrayWorth * 2;
}

float Judge::worthOfArrow(const Chain& chain, int marble) const {
    const Neighbourhood near(chain, marble + 1, BUBBLE_TYPE_NONE);
    return near.lengthOf(near.centre()) == 1 ? near.clear(near.centre(), sight_.wants).worth : 0;
}

float Judge::worthOfMarble(const Chain& chain, int slot, BubbleTypes colour) const {
    const Wants& wants = sight_.wants;
    const Neighbourhood after(chain, slot, colour);
    const int length = after.lengthOf(after.centre());
    const auto promiseBefore = [&] { return Neighbourhood(chain, slot, BUBBLE_TYPE_NONE).promise(wants); };

    if (length >= kShortestRun) {
        const auto [links, worth] = after.clear(after.centre(), wants);
        const bool isWanted = links < std::ssize(wants.links) && wants.links.test(links);
        return worth + (isWanted ? kWantedLinkWorth : 0) + (wants.combo ? kWantedComboWorth : 0);
    }
    const float worth = length > 1 ? kPairWorth : splitsARun(chain, slot) ? kSplitWorth : kStrayWorth;
    return wants.links.any() ? worth + kWantedLinkWorth * (after.promise(wants) - promiseBefore()) : worth;
}

} // namespace drova::bot

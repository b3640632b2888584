#pragma once

#include "bot/Sight.h"

namespace drova::bot {

/// Where a shot ends: against this marble of this chain, on one side of it or the other.
struct Impact {
    int chain = 0;
    int marble = 0;
    bool isAhead = false;

    bool operator==(const Impact&) const = default;
};

/// Says what a shot would be worth, thinking one shot ahead. A marble cleared is worth about 1.
class Judge {
public:
    static constexpr float kStarWorth = 12;

    explicit Judge(const Sight& sight);

    float worthOf(BubbleTypes shot, Impact impact) const;
    float worthOfMiss() const;

private:
    float worthOfArrow(const Chain& chain, int marble) const;
    float worthOfMarble(const Chain& chain, int slot, BubbleTypes colour) const;

    const Sight& sight_;
    float danger_ = 0; ///< From 0 to 1, as the foremost marble nears its exit.
};

} // namespace drova::bot

#pragma once

#include <optional>
#include <vector>

#include "model/Level.h"
#include "model/PlayInfo.h"

namespace drova {

/// One thing that a Classic level asks for.
struct Goal {
    enum class Kind { Bubbles = 1, Chains = 2, Combo = 3 };

    /// Those with an amount of 1 or more: colours first, then links, then the combo.
    static std::vector<Goal> allOf(const Level& level);

    /// Nothing for a colour or a length of link that the game does not count.
    std::optional<int> achieved(const PlayInfo& info) const;

    /// A goal that is not counted never holds a level open.
    bool isMet(const PlayInfo& info) const { return achieved(info).value_or(amount) >= amount; }

    Kind kind;
    int type; ///< The colour, or the number of links.
    int amount;
};

} // namespace drova

/*
 * Turns a behaviour's name into its enum value by searching a small fixed table.
 */
#include "sidegames/plant/EnemyInfo.h"

#include <utility>

namespace drova::plant {

EnemyBehavior EnemyInfo::beheaviorOfString(std::string_view text) {
    constexpr std::pair<std::string_view, EnemyBehavior> kBehaviors[] = {
        {"random", ENEMY_BEHAVIOR_RANDOM}, {"trace", ENEMY_BEHAVIOR_TRACE}, {"repeat", ENEMY_BEHAVIOR_REPEAT},
        {"jump", ENEMY_BEHAVIOR_JUMP},     {"ai", ENEMY_BEHAVIOR_AI},
    };
    for (const auto& [name, behavior] : kBehaviors) {
        // The match is exact, capitals included: "jump" gives 3, while "Jump" falls through to
        // random.
        if (name == text) {
            return behavior;
        }
    }
    return ENEMY_BEHAVIOR_RANDOM;
}

} // namespace drova::plant

#pragma once

#include <cstdint>
#include <string_view>

namespace drova::plant {

enum EnemyBehavior : int {
    ENEMY_BEHAVIOR_RANDOM = 0,
    ENEMY_BEHAVIOR_TRACE = 1,
    ENEMY_BEHAVIOR_REPEAT = 2,
    ENEMY_BEHAVIOR_JUMP = 3,
    ENEMY_BEHAVIOR_AI = 4,
};

/// An enemy of the plant-defence game: how it behaves, and four values to which no rule gives a meaning yet.
/// Two of them are kept twice, as they began and as they stand.
struct EnemyInfo {
    EnemyInfo(EnemyBehavior itsBehavior, int a, int b, float c, float d)
        : fullA(a), valueA(a), valueB(b), valueC(c), fullD(d), valueD(d), behavior(itsBehavior) {}

    /// A text that names no behaviour gives the random one.
    static EnemyBehavior beheaviorOfString(std::string_view text);

    int fullA;
    int valueA;
    int valueB;
    float valueC;
    float fullD;
    float valueD;
    std::int64_t firstCounter = 0;
    std::int64_t secondCounter = 0;
    EnemyBehavior behavior;
    int index = -1;
};

} // namespace drova::plant

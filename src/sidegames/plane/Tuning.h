#pragma once

#include <array>

#include "engine/Engine.h"

namespace drova::plane::tuning {

/// A number that shapes the plane shooter. A value stored under its key wins over the one given here.
template <class T>
struct Setting {
    std::string_view key;
    T fallback;

    T read() const {
        if constexpr (std::is_same_v<T, int>) {
            return store().getInteger(key, fallback);
        } else {
            return store().getFloat(key, fallback);
        }
    }
};

// Times are in seconds.
inline constexpr Setting<float> kShotInterval{"intervalOfAddBullet", 0.2f};
inline constexpr Setting<int> kShotDamage{"damageOfInitBullet", 100};
inline constexpr Setting<int> kUpgradeDamage{"damageOfDeltaWhenLevelUp", 50};
inline constexpr Setting<int> kBombDamage{"damageOfBigBomb", 400};

// The chance of an enemy grows with every tick, and brings the boss when it passes 1: after 90 seconds.
inline constexpr Setting<float> kSpawnInterval{"intervalOfAddEnemy", 0.6f};
inline constexpr Setting<float> kFirstSpawnChance{"probabilityOfBaseEnemyAppear", 0.4f};
inline constexpr Setting<float> kSpawnChanceStep{"probabilityOfDeltaEnemyAppear", 0.004f};

// By kind. None outlasts one collision, so ramming an enemy costs the plane a single hit.
inline constexpr std::array<Setting<int>, 3> kEnemyHitPoints{
    {{"HPOfEnemy1", 100}, {"HPOfEnemy2", 200}, {"HPOfEnemy3", 400}}};
inline constexpr std::array<Setting<int>, 3> kEnemyFlyTimes{
    {{"FlytimeOfEnemy1", 4}, {"FlytimeOfEnemy2", 6}, {"FlytimeOfEnemy3", 8}}};

inline constexpr Setting<int> kBossHitPoints{"HPOfEnemyBoss", 15000};
inline constexpr Setting<int> kBossEntranceTime{"FlytimeOfEnemyBossAppear", 4};
inline constexpr Setting<float> kBossShotInterval{"intervalOfAddEnemyBullet", 0.8f};

inline constexpr Setting<int> kBombGiftFlyTime{"FlytimeOfGiftBigBomb", 6};
inline constexpr Setting<int> kUpgradeGiftFlyTime{"FlytimeOfGiftLevelUp", 7};

} // namespace drova::plane::tuning

/*
 * Checks the data records of the plant side game, then its start screen. The record tests need no
 * running game: they look up names, known and unknown, and build one enemy in memory that was
 * filled beforehand. The screen test opens the game and taps two of its buttons.
 */
#include <cstring>
#include <new>
#include <tuple>

#include "sidegames/plant/AnimationInfo.h"
#include "sidegames/plant/CustomTableViewCell.h"
#include "sidegames/plant/EnemyInfo.h"
#include "sidegames/plant/PlantInfo.h"
#include "support/GameTest.h"

namespace drova::plant {

namespace {

TEST(PlantData, NamesFindTheirRecordsAndUnknownOnesGiveZeroes) {
    // The plain create() leaves hp at 0 although the record is found; createWithFullHp() fills in
    // the 40.
    EXPECT_EQ(PlantInfo::create("WallNut").hp, 0);
    EXPECT_EQ(PlantInfo::createWithFullHp("WallNut").hp, 40);
    EXPECT_EQ(PlantInfo::create("WallNut").durationMs, 20000);
    EXPECT_EQ(PlantInfo::createWithFullHp("Weed"), PlantInfo{});

    EXPECT_EQ(EnemyInfo::beheaviorOfString("trace"), ENEMY_BEHAVIOR_TRACE);
    // An unknown behaviour falls back to random movement instead of failing.
    EXPECT_EQ(EnemyInfo::beheaviorOfString("dance"), ENEMY_BEHAVIOR_RANDOM);

    AnimationInfo animations;
    animations.setAnim("walk", 4, {8, 9}, 0.5f);
    EXPECT_EQ(animations.getAnimFrameSize("walk"), (Size{8, 9}));
    EXPECT_EQ(animations.getAnimFrameCount("run"), 0u);
}

TEST(PlantData, AnEnemyKeepsItsStartingValuesAndClearsWhatItWasNotGiven) {
    // Built over leftover bytes, so that a field the constructor forgets shows up.
    alignas(EnemyInfo) unsigned char memory[sizeof(EnemyInfo)];
    // With every byte at 0xA5, a counter that was never set can't pass for 0.
    std::memset(memory, 0xA5, sizeof memory);
    const EnemyInfo& enemy = *new (memory) EnemyInfo(ENEMY_BEHAVIOR_JUMP, 3, 4, 1.5f, 2.5f);
    // The 3 must fill both fullA and valueA, and likewise the 2.5 below both fullD and valueD.
    EXPECT_EQ(std::tuple(enemy.fullA, enemy.valueA, enemy.valueB), std::tuple(3, 3, 4));
    EXPECT_EQ(std::tuple(enemy.valueC, enemy.fullD, enemy.valueD), std::tuple(1.5f, 2.5f, 2.5f));
    EXPECT_EQ(std::tuple(enemy.firstCounter, enemy.secondCounter), std::tuple(0, 0));
    EXPECT_EQ(std::tuple(enemy.behavior, enemy.index), std::tuple(ENEMY_BEHAVIOR_JUMP, -1));
}

using PlantStart = GameTest;

TEST_F(PlantStart, PlayLeadsNowhereAndCloseEndsTheProgram) {
    open("hello");
    tapButton("playgameNormal.png");
    // Gives the tap a frame in which a change of screen could begin.
    step();
    EXPECT_EQ(screenName(), "HelloWorld");
    expectClean();
    tapButton("CloseNormal.png");
    EXPECT_TRUE(director().hasEnded());
}

} // namespace

} // namespace drova::plant

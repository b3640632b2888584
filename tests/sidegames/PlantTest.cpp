#include "sidegames/plant/AnimationInfo.h"
#include "sidegames/plant/CustomTableViewCell.h"
#include "sidegames/plant/EnemyInfo.h"
#include "sidegames/plant/PlantInfo.h"
#include "support/GameTest.h"

namespace drova::plant {

namespace {

TEST(PlantData, NamesFindTheirRecordsAndUnknownOnesGiveZeroes) {
    EXPECT_EQ(PlantInfo::create("WallNut").hp, 0);
    EXPECT_EQ(PlantInfo::createWithFullHp("WallNut").hp, 40);
    EXPECT_EQ(PlantInfo::create("WallNut").durationMs, 20000);
    EXPECT_EQ(PlantInfo::createWithFullHp("Weed"), PlantInfo{});

    EXPECT_EQ(EnemyInfo::beheaviorOfString("trace"), ENEMY_BEHAVIOR_TRACE);
    EXPECT_EQ(EnemyInfo::beheaviorOfString("dance"), ENEMY_BEHAVIOR_RANDOM);

    AnimationInfo animations;
    animations.setAnim("walk", 4, {8, 9}, 0.5f);
    EXPECT_EQ(animations.getAnimFrameSize("walk"), (Size{8, 9}));
    EXPECT_EQ(animations.getAnimFrameCount("run"), 0u);
}

using PlantStart = GameTest;

TEST_F(PlantStart, PlayLeadsNowhereAndCloseEndsTheProgram) {
    open("hello");
    tapButton("playgameNormal.png");
    step();
    EXPECT_EQ(screenName(), "HelloWorld");
    expectClean();
    tapButton("CloseNormal.png");
    EXPECT_TRUE(director().hasEnded());
}

} // namespace

} // namespace drova::plant

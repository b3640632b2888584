/*
 * Checks the numbers that the Classic frame layer shows for the limit and the goals, and the
 * bridge that points to the running screen's layers. The tests fill in the level's JSON before
 * play starts, play, and then read the texts of the layer's children in child order.
 */
#include "classic/ClassicFrameLayer.h"

#include <gmock/gmock.h>

#include "classic/ClassicSceneBridge.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using testing::ElementsAre;

struct ClassicHud : ClassicField {
    void addGoal(const char* list, int type, int amount) {
        Json::Value& goal = level[list].append({});
        goal["type"] = type;
        goal["nums"] = amount;
    }

    /// What is left of the limit, and then the goals from the left.
    std::vector<std::string> numbers() const {
        std::vector<std::string> texts;
        for (const auto& child : findNode<ClassicFrameLayer>()->getChildren()) {
            if (!textOf(*child).empty()) {
                texts.push_back(textOf(*child));
            }
        }
        return texts;
    }
};

TEST_F(ClassicHud, EachGoalCountsDownByItsOwnCounterEvenAfterOneThatHasNone) {
    level["bubble_goals"].clear();
    // An amount of 0 gets no counter, so the five numbers are the limit and the four other goals.
    addGoal("bubble_goals", BUBBLE_TYPE_C, 0);
    addGoal("bubble_goals", BUBBLE_TYPE_A, 4);
    addGoal("chain_goals", 6, 7);
    addGoal("chain_goals", 2, 3);
    level["comb_goal"] = 1;
    layChain("cbbaabd");
    EXPECT_THAT(numbers(), ElementsAre("0", "4", "7", "3", "3")) << "a combo of 1 takes three clears";

    // The a completes aaa, so 4 falls to 1; the b's then meet as bbb, a second clear by the same
    // shot, and the goal of 3 falls to 2.
    shootAt(3, 'a');
    runUntilStill();
    EXPECT_THAT(numbers(), ElementsAre("0", "1", "7", "2", "3"));

    clearOneRun();
    EXPECT_THAT(numbers(), ElementsAre("0", "0", "7", "2", "0"));
    expectClean();
}

TEST_F(ClassicHud, ShowsTheSecondsLeftWhichStandStillDuringAPause) {
    level["max_time"] = 90;
    start();
    EXPECT_TRUE(isShowing(byImage("bottom_time_new.png")));
    EXPECT_EQ(numbers().front(), "90");
    run(3.5);
    tapButton("pause_normal.png");
    run(5);
    // About 3.5 s of play have passed; with the 5 s of pause counted, the number would be near 81.
    EXPECT_EQ(numbers().front(), "87");
    tapButton("play_normal.png");
    run(1.5);
    EXPECT_EQ(numbers().front(), "86");
}

TEST_F(ClassicHud, TheBridgeLetsGoOfAScreenThatHasBeenLeft) {
    start();
    const ClassicSceneBridge& bridge = ClassicSceneBridge::sharedInstance();
    EXPECT_TRUE(bridge.scene && bridge.gameLayer && bridge.frameLayer);

    open("menu");
    EXPECT_FALSE(bridge.scene || bridge.gameLayer || bridge.frameLayer);
    // The bridge outlives the screen, so calls on it must do nothing once its pointers are null.
    bridge.updateFrameLayer({});
    bridge.levelCleared();
    EXPECT_FALSE(wasPlayed("win"));
}

} // namespace
} // namespace drova

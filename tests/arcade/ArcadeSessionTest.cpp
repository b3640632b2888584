/*
 * Saves an arcade level by leaving it, opens it again and compares the two, or puts a hand-written
 * record in the store and looks at the field that comes of it. leave() goes through the pause
 * panel and the home button, resume() waits until the chains have rolled in, and resumeWith()
 * writes the record before it resumes. The record is JSON with a list of balls for each path, the
 * front ball first.
 */
#include <gmock/gmock.h>

#include "arcade/ArcadeSessionManager.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using testing::Contains;

class ArcadeSession : public ArcadeField {
protected:
    void leave() {
        tapButton("pause_normal.png");
        // Gives the panel time to appear before its button is tapped.
        run(0.25);
        tapButton("home_normal.png");
        waitForScreen("MenuScene");
    }

    void resume() {
        start();
        ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
    }

    void resumeWith(const std::string& firstChain, const std::string& otherFields = "") {
        // The other fields go in front of the map, so they must end with a comma.
        GameConfig::setArcadeSession("{" + otherFields + R"("map":[{"pathType":"path1","balls":[)" +
                                     firstChain + "]}]}");
        resume();
    }
};

TEST_F(ArcadeSession, EachPathRollsInItsOwnBallsWithTheirSkills) {
    layChain("ab..cde");
    layChain("ff", kRearIndex, 2);
    giveSkill(1, BUBBLE_SKILL_BOMB);
    field().gun().loadBoth(BUBBLE_TYPE_LASER);
    leave();

    const JsonDocument record(GameConfig::getArcadeSession());
    const JsonField front = record.root()["map"].items().at(0)["balls"].items().at(0);
    EXPECT_EQ(record.root()["level_id"].asInt(), kLevel);
    EXPECT_EQ(front["type"].asInt(), BUBBLE_TYPE_E);
    // The front ball e is the seventh sign of the string, and the dots count as places: 6 spacings
    // from the rear.
    EXPECT_EQ(front["pos"].asInt(), kRearIndex + 6 * kSpacing);

    resume();
    // The gap is not kept; the balls come back as one closed chain.
    EXPECT_EQ(chain(1), "abcde");
    EXPECT_EQ(chain(2), "ff");
    EXPECT_EQ(track().ball(1).getSkill(), BUBBLE_SKILL_BOMB);
    EXPECT_EQ(field().gun().currentBall()->type, BUBBLE_TYPE_LASER);
    expectClean();
}

TEST_F(ArcadeSession, APathSavedEmptyStartsWithOneBall) {
    layChain("");
    layChain("abc", kRearIndex, 2);
    leave();
    resume();
    EXPECT_EQ(track(1).count(), 1);
    EXPECT_EQ(chain(2), "abc");
}

TEST_F(ArcadeSession, ARecordKeepsNoChainOfTheOneBefore) {
    layChain("abc", kRearIndex, 2);
    leave();
    resume();
    resumeWith(R"({"type":4},{"type":5})");
    // Type 4 was in front and the string runs from the rear, hence e before d.
    EXPECT_EQ(chain(1), "ed");
    EXPECT_EQ(track(2).count(), 1);
}

TEST_F(ArcadeSession, ImpossibleBallsAreLeftOut) {
    resumeWith(R"({"type":1},{"type":0},{"type":8},{"type":-3},{"type":"b"},7,{"type":2,"skill_type":99},
                  {"type":2,"skill_type":-1},{"type":2,"skill_type":"x"},{"type":3})",
               R"("current_ball":{"type":40},"next_ball":{"type":2},)");
    // Only the first and the last ball have a possible colour and no impossible skill.
    EXPECT_EQ(chain(), "ca");
    EXPECT_TRUE(isColour(field().gun().currentBall()->type));
    expectClean();
}

TEST_F(ArcadeSession, NoMoreBallsComeBackThanThePathCanHold) {
    std::string balls = R"({"type":1})";
    for (int i = 0; i < 500; ++i) {
        balls += R"(,{"type":2})";
    }
    resumeWith(balls);
    run(1);
    EXPECT_FALSE(field().getIsExitClosed());
    EXPECT_EQ(track().front().type, BUBBLE_TYPE_A);
    // The path is filled to within one ball of the exit, yet the exit has not closed.
    EXPECT_GE(track().front().pathIndex, track().exitIndex() - kSpacing);
}

TEST_F(ArcadeSession, ADamagedRecordStartsTheLevelAfresh) {
    // In turn a text cut short, a list where an object belongs, and fields of the wrong kind.
    for (const char* text : {"{\"map\":[", "[1,2]", R"({"map":7,"current_ball":[]})"}) {
        GameConfig::setArcadeSession(text);
        resume();
        EXPECT_EQ(track().count(), track().length() / Layout::BALL_DISTANCE) << text;
    }
    expectClean();
}

TEST_F(ArcadeSession, TheSecondsBeforeLeavingCountAgainstTheTimeBonusEvenWhenPaused) {
    startEmpty();
    tapButton("pause_normal.png");
    run(70);
    tapButton("home_normal.png");
    waitForScreen("MenuScene");
    const int played = ArcadeSessionManager::sharedArcadeSessionManager().expendTime;
    EXPECT_GE(played, 70);

    // Time that passes while the game is closed must not be added to the seconds played.
    options.clock += 5000;
    relaunch();
    start();
    field().win();
    run(0.25);
    EXPECT_THAT(events().log, Contains(formatText("gamePlayTime:%d", played)));
}

TEST_F(ArcadeSession, PointsStillFlyingAreSavedOnce) {
    level["level_score"] = 600;
    GameConfig::setArcadeCurrentScore(1000);
    layChain("baac");
    shootAt(1, 'a');
    ASSERT_TRUE(runUntil([this] { return isShowing(byText("+60")); }));
    tapButton("pause_normal.png");
    run(0.21);
    // The points are still on their way when the level is left, so leaving has to add them.
    ASSERT_EQ(field().getScore(), 0);

    tapButton("home_normal.png");
    waitForScreen("MenuScene");
    EXPECT_EQ(GameConfig::getArcadeCurrentScore(), 1060U);
    EXPECT_EQ(GameConfig::getArcadeCurrentLevelScore(), 60);
    // The bar is a percentage of the target: 60 of 600 is 10.
    EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 10);
}

TEST_F(ArcadeSession, ClosingTheWindowSavesNoLevelThatHomeCouldNotLeave) {
    // Chains that roll in are not whole yet, and one at its exit is about to cost a life.
    for (const bool isAtTheExit : {false, true}) {
        start();
        if (isAtTheExit) {
            ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
            layChain("a", track().exitIndex());
            field().exits().testExit(track());
        }
        ASSERT_TRUE(isAtTheExit ? field().getIsExitClosed() : field().getIsRollIn());
        relaunch();
        EXPECT_EQ(GameConfig::getArcadeSession(), "") << isAtTheExit;
    }
}

TEST_F(ArcadeSession, TheManagerSavesThroughItsScreenOnlyWhileThatLives) {
    const ArcadeSessionManager& session = ArcadeSessionManager::sharedArcadeSessionManager();
    startEmpty();
    session.saveFormParent();
    EXPECT_NE(GameConfig::getArcadeSession(), "");

    // With the record wiped, an empty text at the end shows that the second call saved nothing.
    ArcadeSessionManager::clear();
    open("menu");
    session.saveFormParent();
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
}

} // namespace
} // namespace drova

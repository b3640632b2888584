/*
 * Plays the classic mode through its screens, from the main menu to the end of a level and, after
 * a win, across a relaunch. The constructor edits a copy of the first level's JSON, a test then
 * changes a limit or the speed in it, and startFirstLevel() writes it out and opens it, so a
 * change made after that call would not be played. The losing tests share one ending, which checks
 * that nothing was recorded and that a replay starts.
 */
#include <gmock/gmock.h>
#include <json/json.h>

#include <sstream>

#include "bot/Play.h"
#include "playfield/screen/GameScreen.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"
#include "support/FileContents.h"
#include "support/GameTest.h"

namespace drova {
namespace {

// JsonCpp's stream operator throws on malformed text, so a slip in one of the raw strings stops
// the test instead of giving a null value.
Json::Value json(const std::string& text) {
    Json::Value value;
    std::istringstream(text) >> value;
    return value;
}

/// The map of the first level, with rules of the test's own.
class ClassicPlay : public GameTest {
protected:
    ClassicPlay() {
        level = json(contentsOf(files().fullPath("level/classic/1.txt").value()));
        level["props"] = json(R"([{"type":1,"percent":50},{"type":2,"percent":50}])");
        level["bubble_goals"] = json(R"([{"type":1,"nums":10}])");
        level["level_score"] = 1'000'000;
        level["speed"] = 80;
        // With these limits and goals gone, a test that puts one back knows what ended its level.
        // JsonCpp ignores a key that is absent, so the file need not have them all.
        for (const char* key : {"max_time", "max_shoots", "chain_goals", "comb_goal", "skills"}) {
            level.removeMember(key);
        }
    }

    /// From the main menu, by the first season and that tile.
    void pickLevel(const char* number) {
        waitForScreen("MenuScene");
        run(1.5);
        tapButton("classic_normal.png");
        waitForScreen("ClassicWorldSelectScene");
        run(0.6);
        tap(screenCentre());
        waitForScreen("ClassicLevelScene");
        run(0.6);
        // A failed assertion here leaves only this helper, and its caller goes on.
        const Node* tile = findNode(shown(byText(number)));
        ASSERT_NE(tile, nullptr) << "level " << number << " is locked";
        tap(screenCentre(*tile));
        waitForScreen("ClassicScene");
    }

    void startFirstLevel() {
        writeAsset("level/classic/1.txt", toJsonLine(level));
        pickLevel("1");
        run(3.5);
        tapButton("classic_back_normal.png");
        run(0.3);
    }

    // The cast throws unless a game screen is showing, so this may be called only inside a level.
    GameLayer& field() const { return dynamic_cast<GameScreen&>(*driver().screen()).gameLayer(); }

    void expectFailureAndAFreshTry() {
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_failed.png")); }));
        EXPECT_TRUE(field().board().isEmpty());
        run(0.6);
        EXPECT_EQ(GameConfig::getClassicalAchivement(), "");
        EXPECT_FALSE(GameConfig::isUnlockClassicLevel(2));

        tapButton("replay_normal.png");
        run(1.2);
        EXPECT_FALSE(field().hasEnded());
        EXPECT_EQ(field().level().getId(), 1);
        expectClean();
    }

    Json::Value level;
};

TEST_F(ClassicPlay, AWonLevelKeepsItsRecordAndTheNextIsOpenAfterARelaunch) {
    level["max_shoots"] = 500;
    startFirstLevel();
    const bot::Outcome outcome = bot::playLevel(driver(), 1);
    ASSERT_TRUE(outcome.isWon());
    ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_cleared.png")); }));
    run(1.2);
    // Read before the relaunch takes this field away. Classic stores the number of shots as the
    // level's score, so one count must come back both from the record and from the overall
    // statistics.
    const int shots = field().getPlayInfo().getPlayShoots();
    EXPECT_GT(shots, 0);
    expectClean();

    relaunch();
    EXPECT_EQ(AchivementManager::sharedAchivementManager().getScore(GAME_MODE_CLASSIC, 1), shots);
    EXPECT_EQ(GameConfig::getShootBubbleCount(), shots);
    pickLevel("2");
    EXPECT_EQ(field().level().getId(), 2);
    expectClean();
}

TEST_F(ClassicPlay, AChainLeftAloneReachesTheExit) {
    // Speed is the time between two steps of the chain, so 10 is faster than the constructor's 80.
    level["speed"] = 10;
    startFirstLevel();
    ASSERT_TRUE(runUntil([this] { return field().hasEnded(); }));
    const Track& track = field().board().tracks().front();
    EXPECT_GE(track.front().pathIndex, track.exitIndex());
    expectFailureAndAFreshTry();
}

TEST_F(ClassicPlay, TheLastSecondIsAllowedAndTheNextLoses) {
    level["max_time"] = 6;
    startFirstLevel();
    ASSERT_TRUE(runUntil([this] { return field().getPlayInfo().getPlayTime() == 6; }));
    // The limit is 6 and the clock reads 6. At 0.9 seconds later the level still runs, and at 1.1
    // it is lost, so the loss comes as the seventh second is counted.
    run(0.9);
    EXPECT_FALSE(field().hasEnded());
    run(0.2);
    EXPECT_TRUE(field().hasEnded());
    expectFailureAndAFreshTry();
}

TEST_F(ClassicPlay, TheLastShotIsAllowedAndTheNextLoses) {
    level["max_shoots"] = 3;
    startFirstLevel();
    // Four taps for three shots: the one made while the label reads 0 is the one that loses.
    for (const char* left : {"3", "2", "1", "0"}) {
        EXPECT_TRUE(isShowing(byText(left)));
        EXPECT_FALSE(field().hasEnded());
        tap({5, Layout::HEIGHT - 5});
        run(0.5);
    }
    EXPECT_TRUE(field().hasEnded());
    expectFailureAndAFreshTry();
}

} // namespace
} // namespace drova

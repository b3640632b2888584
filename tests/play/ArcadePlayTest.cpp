/*
 * Plays whole Arcade runs through the screens, from the menu to the next level, the records or a
 * relaunch. The fixture's constructor shapes one short level, tests may alter it, and writeLevels
 * stores it under each number they need before a run is started from the menu. Shots and buttons
 * are taps, and the outcome is read from what the screen shows and from what GameConfig has
 * stored. The tests at the end put a level aside in three ways and compare its state before and
 * after a relaunch.
 */
#include <gmock/gmock.h>

#include "arcade/ArcadeGameLayer.h"
#include "services/GameConfig.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using testing::Contains;

/// Runs played by touch alone, on levels with two short paths. Their balls are of one colour, so that any
/// shot into a chain brings the win nearer; a level that is left alone is lost within half a minute.
class ArcadePlay : public ArcadeField {
protected:
    ArcadePlay() {
        pathWidths = {620, 620};
        level["speed"] = 100;
        level["level_score"] = 200;
        level["normal_time"] = 100;
        // One entry leaves the level a single colour.
        level["props"].resize(1);
    }

    // Writes the same level under each number, so changes to it must come before this call.
    void writeLevels(std::initializer_list<int> ids) {
        for (const int id : ids) {
            level["id"] = id;
            writeLevel();
        }
    }

    /// Taps a button of the menu, by default Arcade, after a new launch.
    void enterFromMenu(std::string_view button = "arcade_normal.png") {
        relaunch();
        waitForScreen("MenuScene");
        run(2);
        tapButton(button);
    }

    void startFromMenu() {
        enterFromMenu();
        waitForScreen("ArcadeAchivementScene");
        run(0.6);
        tapButton("play_normal.png");
        waitForScreen("ArcadeScene");
    }

    // One shot, at the first track that still has balls, then time for it to land. Nothing is
    // fired when the tracks are empty.
    void fireAtAFrontBall() {
        for (const Track& each : field().board().tracks()) {
            if (each.count() > 0) {
                tap(each.front().getPosition());
                break;
            }
        }
        run(0.5);
    }

    void playUntilWon() {
        for (int shots = 0; !field().isWin(); ++shots) {
            // Stops a level that cannot be won from holding up the tests for good.
            ASSERT_LT(shots, 100);
            fireAtAFrontBall();
        }
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_up.png")); }));
    }

    // The next attempt has the same scene name as the last, so waiting for the name alone would be
    // met by the old screen. Call it while that one is still up.
    void waitForNextAttempt() {
        const Layer* const old = driver().screen();
        ASSERT_TRUE(runUntil([&] { return driver().screen() != old; }, 60));
        waitForScreen("ArcadeScene");
    }

    int livesShown() const { return static_cast<int>(findAll(shown(byImage("live.png"))).size()); }
    bool showsNumber(unsigned number) const { return isShowing(byText(std::to_string(number))); }
    float bar() const { return findNode<ProgressTimer>()->getPercentage(); }

    // Kinds and not balls, so that the gun can be compared with one from after a relaunch.
    std::vector<BallKind> gun() const {
        return {BallKind::of(*field().gun().currentBall()), BallKind::of(*field().gun().nextBall())};
    }
};

TEST_F(ArcadePlay, AClearedLevelLeadsIntoTheNextWithItsPointsAndItsTimeBonus) {
    writeLevels({1, 2});
    GameConfig::setArcadeCurrentScore(1000);
    startFromMenu();
    const std::int64_t started = wallClock().now();
    playUntilWon();

    // The level's clock started a moment before its screen showed.
    const int spare = 100 - static_cast<int>(wallClock().now() - started);
    const unsigned total = GameConfig::getArcadeCurrentScore();
    const int bonus = static_cast<int>(total) - 1000 - field().getScore();
    // Each spare second of the 100 is worth 50 points. A win after 20 seconds gives 4000, or 3950
    // if the level's earlier start has used up one second more.
    EXPECT_THAT(bonus, testing::AnyOf(50 * spare, 50 * (spare - 1)));
    EXPECT_TRUE(showsNumber(bonus));

    waitForNextAttempt();
    EXPECT_TRUE(isShowing(byText("Level 2")));
    EXPECT_TRUE(showsNumber(total));
    // The total carries over, while the level's own score and the bar begin at nothing.
    EXPECT_EQ(field().getScore(), 0);
    EXPECT_EQ(bar(), 0);
    EXPECT_EQ(livesShown(), 2);
    expectClean();
}

TEST_F(ArcadePlay, LevelSevenBringsALife) {
    writeLevels({7, 8});
    GameConfig::setArcadeCurrentLevel(7);
    startFromMenu();
    playUntilWon();
    waitForNextAttempt();
    EXPECT_TRUE(isShowing(byText("Level 8")));
    // One more than the two lives that a run starts with.
    EXPECT_EQ(livesShown(), 3);
    expectClean();
}

TEST_F(ArcadePlay, ALifeWonAsAnotherScreenIsOpenedIsKeptButNotShown) {
    writeLevels({7});
    GameConfig::setArcadeCurrentLevel(7);
    GameConfig::setPlayLive(0);
    startFromMenu();
    // Wins directly and opens the other screen at once, so the life is awarded while the level is
    // being left.
    field().win();
    open("statistics");
    EXPECT_EQ(GameConfig::getPlayLive(), 1);
    expectClean();
}

TEST_F(ArcadePlay, ARunThatLosesEveryLifeEndsAmongTheRecords) {
    // Out of reach, so that each attempt ends in a loss. Level 3 is the one played, and level 1 is
    // needed for the new run at the end.
    level["level_score"] = 100'000;
    writeLevels({1, 3});
    GameConfig::setArcadeCurrentLevel(3);
    startFromMenu();
    run(1);
    fireAtAFrontBall();
    run(3);
    const int earned = field().getScore();
    ASSERT_GT(earned, 0);

    // The points earned before the first loss must stay on show through both later attempts,
    // though the bar starts again.
    for (const int lives : {1, 0}) {
        waitForNextAttempt();
        EXPECT_EQ(livesShown(), lives);
        EXPECT_TRUE(showsNumber(earned));
        EXPECT_EQ(bar(), 0);
    }
    ASSERT_TRUE(runUntil([this] { return isShowing(byImage("top_one.png")); }, 60));
    // Losing with no life left takes the count to -1, which is what ends the run.
    EXPECT_THAT(events().log, Contains("playLive:-1"));

    tapButton("rank_normal.png");
    waitForScreen("ArcadeAchivementScene");
    run(0.6);
    EXPECT_TRUE(isShowing(byText("Level-3")));
    EXPECT_TRUE(showsNumber(earned));

    tapButton("play_normal.png");
    waitForScreen("ArcadeScene");
    // A new run starts from level 1 with two lives and none of the old points.
    EXPECT_TRUE(isShowing(byText("Level 1")));
    EXPECT_FALSE(showsNumber(earned));
    EXPECT_EQ(livesShown(), 2);
    expectClean();
}

/// A level under way that is put aside, and the main menu's button that brings it back.
struct Leaving {
    // Also becomes the test's name, so it may hold only letters, digits and underscores.
    const char* how;
    bool pauses;
    // The way home leads through the pause, so it goes with pauses.
    bool goesHome;
    const char* comesBackBy;

    // Found by GoogleTest through the argument's type; without it a failure would print the struct
    // as bytes.
    friend void PrintTo(const Leaving& leaving, std::ostream* out) { *out << leaving.how; }
};

class ArcadeLeaving : public ArcadePlay, public testing::WithParamInterface<Leaving> {};

TEST_P(ArcadeLeaving, ALevelThatIsLeftComesBackAfterARelaunch) {
    level["level_score"] = 5000;
    level["speed"] = 1000;
    // Two colours in equal parts, so that the chains have an order that can be lost.
    for (const int colour : {BUBBLE_TYPE_A, BUBBLE_TYPE_B}) {
        level["props"][colour - 1]["type"] = colour;
        level["props"][colour - 1]["percent"] = 50;
    }
    writeLevels({1});
    startFromMenu();
    // Plays on until there are points and the two chains differ. Otherwise a lost score or swapped
    // chains would look like a good return.
    for (int shots = 0; field().getScore() == 0 || chain(1) == chain(2); ++shots) {
        ASSERT_LT(shots, 20);
        fireAtAFrontBall();
        run(2);
    }
    if (GetParam().pauses) {
        tapButton("pause_normal.png");
        run(3);
    }
    driver().background();
    driver().foreground();
    // The level must therefore be saved later, as it is left for the menu or closed by the
    // relaunch.
    ASSERT_EQ(GameConfig::getArcadeSession(), "") << "going to the background saves nothing";

    // Gaps are not kept: the chains roll in anew.
    const auto chains = [this] {
        std::string letters = chain(1) + "|" + chain(2);
        std::erase(letters, '.');
        return letters;
    };
    const std::string chainsLeft = chains();
    const std::vector<BallKind> gunLeft = gun();
    const int scoreLeft = field().getScore();
    const float barLeft = bar();
    if (GetParam().goesHome) {
        tapButton("home_normal.png");
        waitForScreen("MenuScene");
    }

    // Time passes while the game is closed, yet the bar and the score must come back as they were.
    options.clock += 1000;
    enterFromMenu(GetParam().comesBackBy);
    waitForScreen("ArcadeScene");
    EXPECT_EQ(gun(), gunLeft);
    // The chains can be compared only when they have finished rolling in.
    ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
    EXPECT_EQ(chains(), chainsLeft);
    EXPECT_EQ(field().getScore(), scoreLeft);
    EXPECT_TRUE(showsNumber(scoreLeft));
    // The bar comes back in whole percent: 37.6 returns as 37.
    EXPECT_EQ(bar(), std::trunc(barLeft));
    expectClean();
}

INSTANTIATE_TEST_SUITE_P(, ArcadeLeaving,
                         testing::Values(Leaving{"Home", true, true, "arcade_normal.png"},
                                         Leaving{"ClosedInPlay", false, false, "arcade_normal.png"},
                                         Leaving{"ClosedPaused", true, false, "continue_normal.png"}),
                         [](const auto& each) { return std::string(each.param.how); });

} // namespace
} // namespace drova

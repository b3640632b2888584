/*
 * Checks the screen around the field in each mode: pausing, the end panels, the change to another
 * screen, and levels that cannot be loaded. The tests bring about an end directly, through win()
 * or gameLoser(), and then look at the screen's status, its visible labels and pictures, the log
 * and the saved records. Pausing stops the chain but not a shot in flight, and an end reached
 * during a pause must replace it for good.
 */
#include <gmock/gmock.h>

#include "frontend/Screens.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using Status = GameScreen::Status;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

struct GameScreens : EveryModeTest {
    // With no life to spare, a loss ends the game in Arcade too.
    GameScreens() { GameConfig::setPlayLive(0); }

    // The level has to be in play with its pause button showing. A failed assertion returns to the
    // test, which then carries on unpaused.
    void pause() {
        tapButton("pause_normal.png");
        run(0.3);
        ASSERT_EQ(screen().status(), Status::Paused);
    }

    void expectHeldUntilResumed() {
        const std::vector<int> before = pathIndexes();
        run(8);
        EXPECT_EQ(pathIndexes(), before);
        tapButton("play_normal.png");
        run(0.5);
        // Indexes run from rear to front, so the last one is the front ball's. At a speed of 20
        // half a second is worth 25 points, and asking for more than 10 leaves room for the panel
        // to go.
        EXPECT_GT(track().front().pathIndex, before.back() + 10);
    }

    /// The panel needs a moment to slide away, and its buttons can still be hit meanwhile.
    void expectEndsOnce(Status end, const std::string& sound) {
        // The end has to take over from the pause before the two attempts to resume are made, by
        // button and by key; made earlier, they would merely resume the game.
        ASSERT_TRUE(runUntil([&] { return screen().status() != Status::Paused; }));
        tapButton("play_normal.png");
        press(Key::Back);
        EXPECT_EQ(screen().status(), end);
        run(1);
        EXPECT_FALSE(isShowing(byImage("play_normal.png")));
        EXPECT_THAT(events().log, Contains(sound).Times(1));
    }

    // The texts come in the order in which the tree is searched, so two lists are equal only when
    // the same visible labels say the same things.
    static std::vector<std::string> textsIn(Node& root) {
        std::vector<std::string> texts;
        for (const Node* label :
             findAllIn(root, shown([](const Node& any) { return !textOf(any).empty(); }))) {
            texts.push_back(textOf(*label));
        }
        return texts;
    }
};
FOR_EVERY_MODE(GameScreens);

TEST_P(GameScreens, TheEndOfAStopOrSlowSkillDoesNotRestartAPausedChain) {
    level["speed"] = 20;
    for (const BubbleSkills skill : {BUBBLE_SKILL_STOP, BUBBLE_SKILL_SLOW}) {
        SCOPED_TRACE(skill);
        // Each skill gets a new field, so nothing is left over from the one before.
        startEmpty();
        layChain("bcaaa", entryIndex());
        // The skill sits on the first ball of the run of three, and clearing that run sets it off.
        // It then has to run out within the eight seconds of the pause, because its end is the
        // moment at which the chain could start moving.
        giveSkill(2, skill);
        field().matcher().clearCheack(track(), 2);
        pause();
        expectHeldUntilResumed();
    }
}

TEST_P(GameScreens, AShotGoesOnWhilePausedButTheChainItShortensIsNotHurriedIn) {
    level["speed"] = 20;
    pathWidths = {3000};
    // The shot makes three of the last two balls, and clearing them leaves seven. On a map with
    // one path that is short enough in every mode for the chain to be hurried in, and the pause
    // has to hold that back.
    layChain("bcdefgbaa", entryIndex());
    shootAt(7, 'a');
    pause();
    runUntilStill();
    ASSERT_EQ(chain(), "bcdefgb");
    expectHeldUntilResumed();
}

TEST_P(GameScreens, ALevelLostWhilePausedEndsOnceAndCannotBeResumed) {
    layChain("abc");
    pause();
    field().exits().gameLoser();
    expectEndsOnce(Status::Failed, "sounds/lose.ogg");
}

TEST_P(GameScreens, ALevelWonWhilePausedEndsOnceAndCannotBeResumed) {
    startEmpty();
    pause();
    field().win();
    expectEndsOnce(Status::Cleared, "sounds/win.ogg");
}

TEST_P(GameScreens, AWinWithNoRestScoreToCountIsReportedAtTheNextPoll) {
    startEmpty();
    field().win();
    // No labels for the rest score have been put up, so the win has nothing to wait for and its
    // sound must follow within a quarter of a second.
    run(0.25);
    EXPECT_TRUE(wasPlayed("win"));
}

TEST_P(GameScreens, AnEndPanelAnswersItsFirstTapWithTheResultAlreadySaved) {
    struct End {
        const char* name;
        bool isWon;
    };
    // A failure first, since it must leave no record behind.
    const std::vector<End> ends = mode() == GAME_MODE_ARCADE
                                      ? std::vector<End>{{"game over", false}}
                                      : std::vector<End>{{"failed", false}, {"cleared", true}};
    for (const auto& [name, isWon] : ends) {
        SCOPED_TRACE(name);
        startEmpty();
        // This is the single shot that the statistics must have gained at the end.
        shootUpFrom(100);
        runUntilStill();
        field().addScore(500);
        // Read after the shot has landed but before the game ends. The count is still without that
        // shot, since a game's shots are added to the saved total only at its end.
        const int shotsBefore = GameConfig::getShootBubbleCount();
        if (isWon) {
            field().win();
        } else {
            field().exits().gameLoser();
        }

        // The tap comes in the first frame that shows the panel, while it is still popping up.
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("replay_normal.png")); }));
        int refusedTaps = 0;
        ASSERT_TRUE(runUntil([&] {
            tapButton("replay_normal.png");
            // A tap that is accepted requests the next scene at once. The count goes up for each
            // frame whose tap brought none, so 0 means that the very first tap worked.
            refusedTaps += director().getRequestedScene() == nullptr ? 1 : 0;
            return director().getRequestedScene() != nullptr;
        }));
        EXPECT_EQ(refusedTaps, 0);

        const std::string records =
            byMode(GameConfig::getClassicalAchivement(), GameConfig::getPuzzleAchivement(),
                   GameConfig::getArcadeAchivement());
        // Arcade keeps its score even though the game was lost, and its current level is 1 again.
        if (mode() == GAME_MODE_ARCADE) {
            EXPECT_THAT(records, HasSubstr("500"));
            EXPECT_EQ(GameConfig::getArcadeCurrentLevel(), 1);
        } else if (isWon) {
            // Classic's record is recognised by the level's id, as it does not hold the score;
            // Puzzle's is recognised by the 500 points.
            EXPECT_THAT(records, HasSubstr(byMode("\"id\":5", "500", "")));
        } else {
            EXPECT_EQ(records, "");
        }
        run(1.2);
        EXPECT_EQ(GameConfig::getShootBubbleCount(), shotsBefore + 1) << "the game's statistics";
    }
}

TEST_P(GameScreens, AFieldThatIsFadingOutReportsToNeitherTheNewHudNorTheNewScreen) {
    layChain("bggg");
    // Kept as a reference, because field() gives the new screen's field once the change is over.
    GameLayer& old = field();
    const std::vector<std::string> oldTexts = textsIn(old);
    Screens::show(*Screens::find(modeName(mode())), Transition::fade(1));
    Node& next = *director().getRequestedScene();
    const std::vector<std::string> nextTexts = textsIn(next);
    step();

    // Three ways in which the old field changes its labels after the new screen exists: a clear,
    // the crediting of points in flight, and the rest score.
    old.matcher().clearCheack(*old.board().find(1), 1);
    old.labels().creditFlyingScores();
    old.showRestScoreCallback();
    run(0.8);
    // Read 0.8 seconds into a fade of one second, while the old field is still there. The next 0.4
    // seconds complete the fade, and from then on the old reference must not be used.
    EXPECT_NE(textsIn(old), oldTexts);
    run(0.4);
    ASSERT_EQ(driver().root(), &next);
    EXPECT_EQ(textsIn(next), nextTexts);
    EXPECT_EQ(screen().status(), Status::InPlay);
}

TEST_P(GameScreens, AShotWhoseChainHasGoneBecomesAChainOfOne) {
    layChain("b");
    shootAt(0, 'a');
    ASSERT_TRUE(runUntil([this] { return field().flight().flyingBalls().empty(); }));
    // The shot has landed but is still being fitted into its chain. Emptying the board at this
    // point takes away the ball it was joining, and the shot has to be kept all the same.
    layChain("");
    runUntilStill();
    EXPECT_EQ(chain(), "a");
}

TEST_P(GameScreens, ALevelThatCannotBePlayedSaysWhyOnceSavesNothingAndCanBeLeft) {
    struct Case {
        int number;
        const char* file; ///< Null for none.
        const char* reason;
    };
    // The first of these files has a usable path under the wrong type, and the second has the
    // right type but is only 18 points long. Both must give the same reason.
    writeAsset("paths/second.json",
               R"({"paths":[{"path_type":"path2","path":[{"x":0,"y":9},{"x":300,"y":9},{"x":600,"y":9}]}]})");
    writeAsset("paths/stub.json",
               R"({"paths":[{"path_type":"path1","path":[{"x":0,"y":9},{"x":9,"y":9},{"x":18,"y":9}]}]})");
    for (const auto& [number, file, reason] : {
             Case{901, nullptr, "not found"},
             Case{902, "[]", "not a level"},
             Case{903, R"({"path_id":"nowhere","max_time":1})", "paths/nowhere.json is missing"},
             Case{904, R"({"path_id":"second"})", "no usable \"path1\""},
             Case{905, R"({"path_id":"stub"})", "no usable \"path1\""},
         }) {
        const std::string name = formatText("level/%s/%d.txt", modeName(mode()).c_str(), number);
        SCOPED_TRACE(name);
        if (file) {
            writeAsset(name, file);
        }
        // Each mode keeps its current level in a setting of its own. Setting all three means that
        // whichever mode is opened finds this number.
        GameConfig::setClassicalCurrentLevel(number);
        Config::setCurrentLevel(number);
        GameConfig::setArcadeCurrentLevel(number);

        open(modeName(mode()));
        // The screen has to put up with a tap, some time, a pause and the way home although there
        // is no level behind it.
        tap({100, 900});
        run(5);
        pause();
        tapButton("home_normal.png");
        waitForScreen("MenuScene");
        // Taking the events clears them for the next case, so each case must report exactly one
        // error, with both the file's name and the reason.
        EXPECT_THAT(takeEvents().errors, ElementsAre(AllOf(HasSubstr(name), HasSubstr(reason))));
    }
    EXPECT_EQ(GameConfig::getClassicalAchivement() + GameConfig::getPuzzleAchivement() +
                  GameConfig::getArcadeAchivement() + GameConfig::getArcadeSession(),
              "");
    EXPECT_EQ(GameConfig::getPlayLevelTimes(), 0);
    EXPECT_EQ(GameConfig::getPlayGameTime(), 0);
}

TEST_P(GameScreens, ALevelWithNoShooterPointHasItsGunInTheMiddle) {
    level.removeMember("shooter");
    startEmpty();
    EXPECT_EQ(field().gun().position(), screenCentre());
    tap({100, 900});
    EXPECT_EQ(field().flight().flyingBalls().size(), 1U);
}

} // namespace
} // namespace drova

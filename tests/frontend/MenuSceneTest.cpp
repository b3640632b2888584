/*
 * Plays the main menu by touch and by key: its buttons lead to other screens after a slide, or
 * through the loading screen to a game. Outcomes are read from the screen's name, the log, the
 * sounds played and the store. visit() empties the recorded events, so counts start after it;
 * open() keeps them, for tests that count over several screens.
 */
#include "frontend/ScreenTest.h"
#include "services/Config.h"

namespace drova {
namespace {

class MainMenu : public ScreenTest {
protected:
    /// The target that the loading screen is given, as its log line tells.
    void expectLoadingOf(int target) {
        waitForScreen("LoadingScene");
        step();
        EXPECT_EQ(timesLogged("m_targetScene:" + std::to_string(target)), 1);
    }
};

TEST_F(MainMenu, EachButtonOpensItsScreenAfterTheSlideAndItsBackButtonReturns) {
    const struct {
        const char* button;
        const char* screen;
        int browsedMode;
        const char* back = "back_normal.png";
    } choices[] = {
        {"puzzle_normal.png", "WorldSelectScene", 1},
        {"classic_normal.png", "ClassicWorldSelectScene", 2},
        {"arcade_normal.png", "ArcadeAchivementScene", 3},
        {"achievement_normal.png", "AchivementScene", 0},
        {"help_normal.png", "ClassicHelpScene", 0, "classic_back_normal.png"},
    };
    open("menu");
    for (const auto& choice : choices) {
        SCOPED_TRACE(choice.button);
        // Cleared so that a mode found later was set by this button; the last two choices must
        // leave it at 0.
        store().setInteger("current_game_mode", 0);
        tapButton(choice.button);
        // After 0.4 s the slide still runs, and the new screen has to come within the next 0.2 s.
        run(0.4);
        EXPECT_EQ(screenName(), "MenuScene");
        waitForScreen(choice.screen, 0.2);
        EXPECT_EQ(store().getInteger("current_game_mode"), choice.browsedMode);
        settle();
        tapButton(choice.back);
        waitForScreen("MenuScene", 0.6);
    }
    // Five choices, with one click on the way out and one on the way back: 5 * 2.
    EXPECT_EQ(clicks(), 10);
    expectClean();
}

TEST_F(MainMenu, ContinueLeadsToTheModeLastPlayedAndNowhereForAnyOtherNumber) {
    for (int mode : {1, 2, 3}) {
        store().setInteger("game_mode", mode);
        visit("menu");
        tapButton("continue_normal.png");
        expectLoadingOf(mode + 2);
        settle();
    }
    // 5 + 2 would be 7, a target the loading screen accepts, so the menu itself has to turn this
    // mode down.
    store().setInteger("game_mode", 5);
    visit("menu");
    tapButton("continue_normal.png");
    run(2);
    EXPECT_EQ(screenName(), "MenuScene");
}

TEST_F(MainMenu, ArcadeGoesStraightIntoASavedSession) {
    // A stored session skips the records screen and its change of mode, so the 2 below survives
    // where browsing would have stored 3.
    store().setString("arcade_session", "{}");
    store().setInteger("current_game_mode", 2);
    visit("menu");
    tapButton("arcade_normal.png");
    expectLoadingOf(5);
    EXPECT_EQ(store().getInteger("current_game_mode"), 2);
}

TEST_F(MainMenu, ASecondChoiceDuringTheSlideTakesThePlaceOfTheFirst) {
    visit("menu");
    tapButton("puzzle_normal.png");
    run(0.1);
    tapButton("classic_normal.png");
    run(2);
    EXPECT_EQ(screenName(), "ClassicWorldSelectScene");
    // Whole log lines are compared, so "ClassicWorldSelectScene onEnter" does not count here.
    EXPECT_EQ(timesLogged("WorldSelectScene onEnter"), 0);
}

TEST_F(MainMenu, TheHiddenEntriesTakeNoTouch) {
    visit("menu");
    ASSERT_EQ(countOf("moregame_normal.png"), 4u);
    for (const Node* entry : findAll(byImage("moregame_normal.png"))) {
        tap(screenPosition(*entry));
    }
    run(1);
    EXPECT_EQ(screenName(), "MenuScene");
    EXPECT_EQ(clicks(), 0);
}

TEST_F(MainMenu, TheMusicSwitchResumesTheTrackButANewMenuRestartsIt) {
    const auto starts = [this] { return std::ranges::count(events().sounds, "sounds/bgm_menu.mp3"); };
    visit("menu");
    tapButton("music_disable.png");
    tapButton("music_normal.png");
    EXPECT_FALSE(audio().isMusicPlaying());
    tapButton("music_disable.png");
    EXPECT_TRUE(audio().isMusicPlaying());
    // Not visit(), which would throw away the recorded sounds and with them the first start.
    open("statistics");
    EXPECT_EQ(starts(), 1);
    open("menu");
    EXPECT_EQ(starts(), 2);
}

TEST_F(MainMenu, TheExitDialogHoldsTheChoicesButNotTheSwitches) {
    visit("menu");
    press(Key::Back);
    settle();
    tapButton("achievement_normal.png");
    run(1);
    EXPECT_EQ(screenName(), "MenuScene");
    EXPECT_EQ(clicks(), 0);
    tapButton("sound_normal.png");
    EXPECT_FALSE(Config::isSoundOn());

    tapButton("no_normal.png");
    settle();
    EXPECT_FALSE(isShowing(byImage("exit_bg.png")));
    tapButton("achievement_normal.png");
    waitForScreen("AchivementScene");
}

TEST_F(MainMenu, TheExitDialogReopenedWhileItShrinksStaysOpen) {
    visit("menu");
    // The presses open the dialog, start to close it and open it again before the shrinking is
    // over.
    for (int presses = 0; presses < 3; ++presses) {
        press(Key::Back);
        run(0.1);
    }
    settle();
    ASSERT_TRUE(isShowing(byImage("exit_bg.png")));
    EXPECT_FLOAT_EQ(findNode(byImage("exit_bg.png"))->getParent()->getScale(), 1);
}

} // namespace
} // namespace drova

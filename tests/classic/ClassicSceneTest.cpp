/*
 * Checks a Classic game from its start to the panel at its end: records, opened levels, rating and
 * advertisement, pausing, and help pages. The helpers bring a game to a known state by calling win
 * or gameLoser on an empty field, so that no chain has to be cleared. Results are read from the
 * pictures and texts on show, from GameConfig and the record manager, and from the recorded
 * events.
 */
#include <gmock/gmock.h>

#include "services/AchivementManager.h"
#include "services/Config.h"
#include "services/GameConfig.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

using Status = GameScreen::Status;
using testing::Contains;
using testing::ElementsAre;

struct ClassicScreen : ClassicField {
    // Well above the six shots that a test fires at most, so the limit does not end the game
    // first.
    ClassicScreen() { level["max_shoots"] = 50; }

    /// Wins after that many misses, and waits until the panel has counted up.
    void winWith(int shots) {
        startEmpty();
        for (int i = 0; i < shots; ++i) {
            // A tap level with the gun aims the shot straight to the side.
            tap({0, kGunPlace.y});
            run(0.15);
        }
        field().win();
        run(1.5);
    }

    void lose() {
        startEmpty();
        field().exits().gameLoser();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_TRUE(runUntil([this] { return isShowing(byText("Try it again !")); }));
        run(0.6);
    }

    void waitForHelp(std::string_view picture) {
        ASSERT_TRUE(runUntil([&] { return isShowing(byImage(picture)); }, 3));
        run(0.6);
    }

    bool offersNextLevel() const { return isShowing(byImage("next_level_normal.png")); }
    static unsigned record() {
        return AchivementManager::sharedAchivementManager().getScore(GAME_MODE_CLASSIC, kLevel);
    }
};

TEST_F(ClassicScreen, TheRecordIsTheFewestShotsAndThePanelShowsTheOneFromBeforeTheGame) {
    winWith(4);
    EXPECT_EQ(findAll(shown(byText("4"))).size(), 2U) << "a first result is also the best so far";

    winWith(6);
    // The panel pairs this game's 6 with the record of 4, which stays because fewer shots are
    // better.
    EXPECT_TRUE(isShowing(byText("4")) && isShowing(byText("6")));
    EXPECT_EQ(record(), 4U);

    winWith(2);
    // The panel still shows 4 although the record is now 2, so its value has to be taken before
    // the new record is written.
    EXPECT_TRUE(isShowing(byText("4")) && isShowing(byText("2")));
    EXPECT_EQ(record(), 2U);
    expectClean();
}

TEST_F(ClassicScreen, AWinOpensTheNextLevelButOffersItOnlyWithinTheSeason) {
    level["id"] = 49;
    winWith(1);
    EXPECT_EQ(GameConfig::getClassicalMaxSeason(), 2) << "fifty open levels open the second season";
    tapButton("next_level_normal.png");
    run(0.3);
    EXPECT_EQ(field().level().getId(), 50);

    // Levels 100 and 300 each end a season, so the panel offers no next level although the game
    // was won.
    level["id"] = 100;
    winWith(1);
    EXPECT_FALSE(offersNextLevel());

    level["id"] = 300;
    winWith(1);
    EXPECT_FALSE(offersNextLevel());
    // The current level stays at 300 instead of moving to 301, and no entry for a fourth season is
    // written.
    EXPECT_EQ(GameConfig::getClassicalCurrentLevel(), 300);
    EXPECT_EQ(store().find("max_classical_level_4"), nullptr);
}

TEST_F(ClassicScreen, AFailedLevelOffersTheNextOnlyWhenThatIsOpen) {
    lose();
    EXPECT_FALSE(offersNextLevel());

    // Losing does not open the next level as winning does, so it has to be open already.
    GameConfig::setClassicalSeasonMaxLevel(kLevel + 1);
    lose();
    EXPECT_TRUE(offersNextLevel());
    tapButton("select_level_normal.png");
    waitForScreen("ClassicWorldSelectScene");
    EXPECT_EQ(GameConfig::getCurrentGameMode(), GAME_MODE_CLASSIC);
}

TEST_F(ClassicScreen, LevelThirtyOneAsksForARatingInPlaceOfAnAdvertisement) {
    level["id"] = 31;
    start();
    // Drops what the start recorded, so that the lists below hold only later calls.
    takeEvents();
    winWith(1);
    tapButton("rate_me.png");
    EXPECT_THAT(events().host, ElementsAre("rateMe()"));
    EXPECT_FALSE(isShowing(byImage("rate_bg.png")));

    level["id"] = 32;
    winWith(1);
    // The list goes on from the first win: level 32 adds only the advertisement.
    EXPECT_THAT(events().host, ElementsAre("rateMe()", "showSpotAd()"));
}

TEST_F(ClassicScreen, OnlyTheButtonPausesAndOnlyAfterTheRollIn) {
    start();
    tapButton("pause_normal.png");
    // The tap above came during the roll-in and has no effect. These 3 seconds let the roll-in
    // end, so that the keys are tried at a time when the button would work.
    run(3);
    press(Key::Back);
    press(Key::Menu);
    EXPECT_EQ(screen().status(), Status::InPlay);

    tapButton("pause_normal.png");
    run(0.3);
    EXPECT_TRUE(isShowing(byText("Level 1-5")));
    tap({10, 1000});
    EXPECT_FALSE(wasPlayed("shoot"));

    // The disable picture is on show while a setting is off, so a tap on it switches the setting
    // on.
    tapButton("sound_disable.png");
    tapButton("music_disable.png");
    EXPECT_TRUE(Config::isSoundOn() && isShowing(byImage("sound_normal.png")));
    EXPECT_THAT(events().sounds, Contains("sounds/bgm_game.mp3"));
    tapButton("music_normal.png");
    EXPECT_FALSE(Config::isMusicOn() || audio().isMusicPlaying());
}

TEST_F(ClassicScreen, TheHelpPageHoldsTheChainEvenWhenTheRollInEndsBehindIt) {
    level["id"] = 1;
    level["speed"] = 20;
    // The long path keeps the roll-in going until the help page is up, which the check of
    // getIsRollIn confirms.
    pathWidths = {8000};
    start();
    waitForHelp("classic_help1.png");
    ASSERT_TRUE(field().getIsRollIn());
    ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));

    const std::vector<int> before = pathIndexes();
    run(2);
    EXPECT_EQ(pathIndexes(), before);
    tapButton("classic_back_normal.png");
    run(0.5);
    EXPECT_GT(track().front().pathIndex, before.back() + 10);
    EXPECT_FALSE(isShowing(byImage("classic_help1.png")));
}

TEST_F(ClassicScreen, AHelpPageThatCameUpOverThePausePanelLeavesTheGamePaused) {
    level["id"] = 20;
    startEmpty();
    tapButton("pause_normal.png");
    waitForHelp("classic_help2.png");
    tapButton("classic_back_normal.png");
    run(0.3);
    // Closing the help has to give back the state it found; resuming here would run the game
    // behind the pause panel.
    EXPECT_EQ(screen().status(), Status::Paused);
    tapButton("play_normal.png");
    EXPECT_EQ(screen().status(), Status::InPlay);
}

} // namespace
} // namespace drova

/*
 * Checks what the sliding screens share: leaving, loading their sheets, turning pages and
 * following the finger. Several tests run one script over a table of screens. The length of a
 * sideways stroke decides its meaning: 20 points are still a tap, 21 and 60 only pull the row, 100
 * turn a page.
 */
#include "frontend/ScreenTest.h"

namespace drova {
namespace {

class Sliding : public ScreenTest {
protected:
    int markedPage() const {
        // The dots stand 40 apart, so dividing the white one's x gives the page, counted from 0.
        // The dot must be on the screen, since findNode() gives null when there is none.
        return static_cast<int>(findNode(byImage("page_dot_white.png"))->getPosition().x) / 40;
    }
};

TEST_F(Sliding, OnlyTheFirstRequestToLeaveCounts) {
    const std::pair<const char*, std::string> waysBack[] = {
        {"statistics", "MenuScene"},
        {"arcade-records", "MenuScene"},
        {"classic-seasons", "MenuScene"},
        {"puzzle-seasons", "MenuScene"},
        {"classic-levels", "ClassicWorldSelectScene"},
        {"puzzle-levels", "WorldSelectScene"},
    };
    for (const auto& [screen, previous] : waysBack) {
        SCOPED_TRACE(screen);
        visit(screen);
        press(Key::Menu);
        EXPECT_EQ(clicks(), 0);
        press(Key::Back);
        // From here to the second Back, other ways of leaving are tried while the first request is
        // under way.
        tapButton("back_normal.png");
        tap(kMiddle);    // A season.
        tap({100, 800}); // A level.
        if (isShowing(byImage("play_normal.png"))) {
            tapButton("play_normal.png");
        }
        run(0.3);
        press(Key::Back);
        waitForScreen(previous, 0.3);
        run(1);
        EXPECT_EQ(screenName(), previous);
        EXPECT_EQ(timesLogged(previous + " onEnter"), 1);
        EXPECT_EQ(clicks(), 1);
    }
}

TEST_F(Sliding, EachScreenFindsItsPicturesInTheSheetsThatItLoadsItself) {
    // With level 2 the newest, the level grid shows a tick, the badge and locks, so the pictures
    // of all three are looked up.
    store().setInteger("max_classical_level_1", 2);
    store().flush();
    for (const char* screen : {"menu", "statistics", "help", "arcade-records", "classic-seasons",
                               "classic-levels", "puzzle-seasons", "puzzle-levels"}) {
        SCOPED_TRACE(screen);
        // A new launch, so that no sheet loaded for the screen before can fill a gap.
        relaunch();
        open(screen);
        expectClean();
    }
}

TEST_F(Sliding, HelpIgnoresTheBackKey) {
    visit("help");
    press(Key::Back);
    run(1);
    EXPECT_EQ(screenName(), "ClassicHelpScene");
}

TEST_F(Sliding, SwipesTurnOnePageEachAndStopAtBothEnds) {
    const struct {
        const char* screen;
        int lastPage;
        NodeMatcher onLastPage;
        float x;
    } rows[] = {
        {"help", 1, byImage("classic_help2.png"), 320},
        {"classic-seasons", 3, byImage("goal_world_coming.png"), 320},
        {"puzzle-seasons", 5, byImage("world_coming.png"), 320},
        {"classic-levels", 3, byText("100"), 540},
        {"arcade-records", 1, byText("20"), 150},
    };
    store().setInteger("max_classical_level_1", 100);
    for (const auto& row : rows) {
        SCOPED_TRACE(row.screen);
        visit(row.screen);
        EXPECT_EQ(countOf("page_dot_black.png"), row.lastPage + 1u);
        swipe({100, 0});
        EXPECT_EQ(markedPage(), 0);
        // One swipe more than there are pages to turn, so the last one runs against the end.
        turnPages(row.lastPage + 1);
        EXPECT_EQ(markedPage(), row.lastPage);
        EXPECT_EQ(placeOf(row.onLastPage).x, row.x);
        swipe({0, 100});
        EXPECT_EQ(markedPage(), row.lastPage - 1) << "straight up counts as back";
    }
}

TEST_F(Sliding, TheRowFollowsTheFingerAndSnapsBackFromAStrokeThatIsNeitherTapNorSwipe) {
    const NodeMatcher season = byImage("world_select_01.png");
    visit("puzzle-seasons");
    for (float stroke : {21.0f, 60.0f}) {
        driver().touchDown(kMiddle);
        driver().touchMove(kMiddle - at(stroke, 0));
        EXPECT_EQ(placeOf(season), kMiddle - at(stroke, 0));
        driver().touchUp(kMiddle - at(stroke, 0));
        run(1);
        EXPECT_EQ(placeOf(season), kMiddle);
    }
    swipe({-20, 0});
    waitForScreen("LevelScene");
}

TEST_F(Sliding, ADragCutShortByTheBackgroundSnapsBack) {
    visit("help");
    driver().touchDown(kMiddle);
    // 220 points are more than a page turn needs, yet the touch is cut off before its release and
    // turns nothing.
    driver().touchMove({100, 568});
    driver().background();
    driver().foreground();
    settle();
    EXPECT_EQ(placeOf(byImage("classic_help1.png")), kMiddle);
}

} // namespace
} // namespace drova

/*
 * Stores a list of arcade runs as text, opens the records screen and checks what stands where.
 * storeRuns() gives each place its own score, so a score found on the screen tells which run is in
 * the row.
 */
#include "frontend/ScreenTest.h"

namespace drova {
namespace {

class ArcadeRecordsScreen : public ScreenTest {
protected:
    /// The run in place n reached level 50 - n and scored 9000 - n.
    static void storeRuns(int count) {
        std::string list;
        for (int place = 1; place <= count; ++place) {
            list +=
                formatText(R"(%s{"level":%d,"score":%d})", place > 1 ? "," : "", 50 - place, 9000 - place);
        }
        store().setString("achivement_arcade", "[" + list + "]");
    }
};

TEST_F(ArcadeRecordsScreen, RunsAreListedTenToAPageWithMedalsForTheFirstThree) {
    storeRuns(15);
    visit("arcade-records");
    EXPECT_EQ(placeOf(byImage("top_three.png")), at(150, 728));
    EXPECT_FALSE(isShowing(byText("3")));
    EXPECT_TRUE(isShowing(byText("4")));
    // 8990 is 9000 - 10, the tenth run and the last of its page; Level-39 is 50 - 11, the first of
    // the next.
    EXPECT_EQ(placeOf(byText("8990")), at(470, 308));
    EXPECT_EQ(countOf("page_dot_black.png"), 1u);
    turnPages(2);
    EXPECT_EQ(placeOf(byText("Level-39")), at(280, 848));
}

TEST_F(ArcadeRecordsScreen, AnUnreadableListShowsOneEmptyPageAndCanStillBePlayedFrom) {
    store().setString("achivement_arcade", "[{");
    visit("arcade-records");
    EXPECT_TRUE(findAll(byClass("Label")).empty());
    turnPages(1);
    EXPECT_EQ(placeOf(byImage("page_dot_white.png")), at(300, 160));

    tapButton("play_normal.png");
    press(Key::Back); // Too late to count.
    waitForScreen("LoadingScene");
    step();
    EXPECT_EQ(store().getInteger("current_game_mode"), 3);
    // The key pressed after the button has caused no second change of screen.
    EXPECT_EQ(timesLogged("m_targetScene:5"), 1);
}

} // namespace
} // namespace drova

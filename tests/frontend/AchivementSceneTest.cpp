/*
 * Fills the store with totals, opens the statistics screen and compares where its labels stand,
 * then taps two buttons and looks for their calls among the recorded host events. Rows are found
 * by their text, so the stored numbers all differ.
 */
#include "frontend/ScreenTest.h"
#include "services/AchivementManager.h"
#include "services/TextFactory.h"

namespace drova {
namespace {

using StatisticsScreen = ScreenTest;

TEST_F(StatisticsScreen, EachTotalStandsBesideItsName) {
    // Shown as an unsigned 32-bit number, -1 becomes 4294967295.
    store().setInteger("clear_bubble_count", -1);
    store().setInteger("shoot_bubble_count", 22);
    store().setInteger("arcade_best_score", 33);
    store().setInteger("arcade_best_level", 44);
    // 179 / 60 is 2 with 59 left over, and the rest is cut off: "2min".
    store().setInteger("play_game_time", 179);
    store().setInteger("best_comb_count", 8);
    store().setInteger("best_link_count", 9);
    AchivementManager::sharedAchivementManager().save(GAME_MODE_PUZZLE, 1, Record::make(3, 550));
    visit("statistics");

    const std::pair<const char*, const char*> fromTheTop[] = {
        {"puzzle_all_star", "3"},    {"puzzle_all_score", "550"}, {"arcade_best_level", "44"},
        {"arcade_best_score", "33"}, {"shoot_bubbles", "22"},     {"clear_bubbles", "4294967295"},
        {"play_game_time", "2min"},  {"best_comb_count", "8"},    {"best_link_count", "9"},
    };
    // Starts at the top edge; every next row must lie lower, which proves the order of the table.
    float above = 1136;
    for (const auto& [key, value] : fromTheTop) {
        const float y = placeOf(byText(value)).y;
        EXPECT_EQ(placeOf(byText(TextFactory::sharedInstance().get(key))).y, y) << key;
        EXPECT_LT(y, above) << key;
        above = y;
    }
    EXPECT_EQ(placeOf(byText("4294967295")).y, 570);
}

TEST_F(StatisticsScreen, ItsButtonsOpenTheHostsPages) {
    visit("statistics");
    tapButton("leaderboard_normal.png");
    EXPECT_THAT(takeEvents().host, testing::Contains("openLeaderboard()"));
    tapButton("achievements_normal.png");
    EXPECT_THAT(takeEvents().host, testing::Contains("openAchievement()"));
}

} // namespace
} // namespace drova

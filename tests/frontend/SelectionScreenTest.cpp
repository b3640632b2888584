/*
 * Works through the season and level screens of both modes. Progress goes into the store or the
 * achievement records, a screen is opened, and its locks, counts and marks are compared. Taps then
 * lead from season to level to the loading screen, where the log and the stored level number show
 * what was picked. Level numbers run on across seasons by hundreds, while the tiles of a season
 * start again at 1.
 */
#include "engine/scene/Sprite.h"
#include "frontend/ScreenTest.h"
#include "services/AchivementManager.h"
#include "services/AssetsHelper.h"

namespace drova {
namespace {

class Selection : public ScreenTest {
protected:
    // Takes the number that runs across seasons, so 201 is tile 1 of the third season.
    static void earnStars(int level, int stars) {
        AchivementManager::sharedAchivementManager().save(GAME_MODE_PUZZLE, level, Record::make(stars, 100));
    }

    /// The picture of the mark on the open tile of that number.
    std::string markOn(int number) const {
        for (const Node* tile : findAll(byImage("level_block.png"))) {
            if (tile->getTag() == number) {
                return imageOf(*tile->getChildren().front());
            }
        }
        return "no open tile";
    }
};

TEST_F(Selection, ALockedSeasonPulsesItsOwnHintOnceAndStaysShut) {
    const std::pair<const char*, const char*> modes[] = {{"classic-seasons", "goal_collect_en_01.png"},
                                                         {"puzzle-seasons", "collect_en_01.png"}};
    for (const auto& [screen, hintImage] : modes) {
        SCOPED_TRACE(screen);
        visit(screen);
        turnPages(1);
        const Node& hint = *findNode(byImage(hintImage));
        EXPECT_EQ(screenPosition(hint).x, 320);
        // The second tap of a round falls into a pulse that is under way and must not start
        // another, so the hint is back at full size after settle(). The second round shows that a
        // finished pulse can be repeated.
        for (int round = 0; round < 2; ++round) {
            tap(kMiddle);
            run(0.2);
            EXPECT_NEAR(hint.getScale(), 0.8, 0.02);
            tap(kMiddle);
            settle();
            EXPECT_NEAR(hint.getScale(), 1, 0.001);
        }
        EXPECT_EQ(store().getInteger("current_season", 1), 1);
    }
}

TEST_F(Selection, FiftyOpenLevelsOpenTheSecondClassicSeasonAndItsLevelsCountOnFromAHundred) {
    store().setInteger("max_classical_level_1", 49);
    visit("classic-seasons");
    EXPECT_EQ(countOf("season_lock.png"), 2u);

    store().setInteger("max_classical_level_1", 50);
    visit("classic-seasons");
    EXPECT_EQ(countOf("season_lock.png"), 1u);
    EXPECT_TRUE(isShowing(byText("50/300")));
    turnPages(1);
    EXPECT_EQ(placeOf(byText("Medium")), at(320, 532));
    tap(kMiddle);
    waitForScreen("ClassicLevelScene");
    settle();
    EXPECT_TRUE(isShowing(byText("0/100")));

    tap({210, 800});
    settle();
    EXPECT_EQ(screenName(), "ClassicLevelScene") << "level 2 is locked";
    tap({100, 800});
    waitForScreen("LoadingScene");
    step();
    EXPECT_EQ(store().getInteger("classical_current_level"), 101);
    EXPECT_EQ(timesLogged("m_targetScene:4"), 1);
}

TEST_F(Selection, ClassicTilesWearATickUpToTheNewestWhichWearsTheBadge) {
    store().setInteger("max_classical_level_1", 37);
    visit("classic-levels");
    EXPECT_TRUE(isShowing(byText("37/100")));
    EXPECT_EQ(countOf("level_check3.png"), 36u);
    EXPECT_EQ(markOn(37), "level_points.png");
    EXPECT_EQ(countOf("level_lock.png"), 63u);
    // Pages hold 5 by 5 tiles, 110 apart. 37 - 25 = 12 is the second tile of the third row: x 210,
    // y 800 - 2 * 110 = 580. It is on the second page, hence 640 more.
    EXPECT_EQ(placeOf(byText("37")), at(640 + 210, 580 + 6));
}

TEST_F(Selection, ThePuzzleScreensCountPuzzleStarsWhateverModeIsStored) {
    store().setInteger("current_game_mode", GAME_MODE_CLASSIC);
    store().setInteger("max_puzzle_season", 3);
    store().setInteger("max_puzzle_level_3", 32);
    earnStars(1, 3);
    earnStars(201, 2);
    earnStars(231, 3);
    visit("puzzle-seasons");
    // 3 + 2 + 3 stars out of 5 seasons * 100 levels * 3. The third season has only the last two
    // records, 2 + 3 = 5 of 300.
    EXPECT_TRUE(isShowing(byText("8/1500")));
    EXPECT_EQ(countOf("season_lock.png"), 2u);
    turnPages(2);
    EXPECT_EQ(placeOf(byText("5/300")), kMiddle);

    tap(kMiddle);
    waitForScreen("LevelScene");
    settle();
    EXPECT_TRUE(isShowing(byText("5/300")));
    EXPECT_EQ(markOn(1), "star_002.png");
    EXPECT_EQ(markOn(31), "star_003.png");
    EXPECT_EQ(markOn(32), "star_000.png");

    turnPages(1);
    // Second page, second row, second column: 25 + 5 + 2 = 32, which is 232 in the third season.
    tap({210, 690});
    tap({100, 800}); // Too late to count.
    waitForScreen("LoadingScene");
    step();
    EXPECT_EQ(store().getInteger("current_level_id"), 232);
    EXPECT_EQ(timesLogged("m_targetScene:3"), 1);
}

TEST_F(Selection, TheGridShowsItsOwnStarsThoughAGameSheetHasTakenTheirName) {
    earnStars(1, 1);
    visit("puzzle-seasons");
    const FramePtr rating = frameCache().get("star_001.png");
    AssetsHelper::loadGameScene();
    // Without a real clash of names the rest would prove nothing.
    ASSERT_NE(frameCache().get("star_001.png")->texture, rating->texture);

    tap(kMiddle);
    waitForScreen("LevelScene");
    const auto* stars = dynamic_cast<const Sprite*>(findNode(byImage("star_001.png")));
    ASSERT_NE(stars, nullptr);
    EXPECT_EQ(stars->getSpriteFrame()->texture, rating->texture);
}

TEST_F(Selection, AScreenBuiltAheadSlidesInOnlyOnceItShows) {
    visit("classic-seasons");
    tap(kMiddle);
    waitForScreen("ClassicLevelScene");
    // Still one page width to the right when the screen first shows, so no part of the slide is
    // over yet.
    EXPECT_EQ(placeOf(byText("1")).x, 100 + 640);
    settle();
    EXPECT_EQ(placeOf(byText("1")).x, 100);
}

} // namespace
} // namespace drova

/*
 * Plays puzzle levels by way of the season and level screens, then relaunches to see what was
 * kept. A test sets its limits first, because goFromMenuToLevel() writes the level out before it
 * opens anything. That helper also notes the starting time, from which winWithOneStar() works out
 * the playing time that the bonus depends on. The losing tests all finish in
 * expectLostWithNothingSaved().
 */
#include "puzzle/PuzzleTest.h"

namespace drova {
namespace {

/// Level 1 is one in which every ball has the same colour, so that any hit clears the chain.
class PuzzlePlay : public PuzzleTest {
protected:
    static constexpr Point kMiddle{320, 568};
    static constexpr Point kFirstTile{100, 800};
    static constexpr Point kAtNothing{0, 500};
    static constexpr int kNormalTime = 120;

    PuzzlePlay() {
        level["id"] = 1;
        level["speed"] = 50;
        level["level_score"] = 3000;
        level["normal_time"] = kNormalTime;
        // Keeping only the first entry is what leaves the chain with a single colour.
        level["props"].resize(1);
    }

    void waitToSettle(std::string_view name) {
        waitForScreen(name);
        run(0.6);
    }

    void openSeasons() {
        waitToSettle("MenuScene");
        tapButton("puzzle_normal.png");
        waitToSettle("WorldSelectScene");
    }

    void openShownSeason() {
        tap(kMiddle);
        waitToSettle("LevelScene");
    }

    void goFromMenuToLevel() {
        writeLevel();
        openSeasons();
        openShownSeason();
        tap(kFirstTile);
        // The time is taken as soon as the scene exists, not when waitForScreen() is satisfied, or
        // the time spent on the transition would be missing from the playing time.
        ASSERT_TRUE(runUntil([this] { return findNode<PuzzleScene>() != nullptr; }));
        startTime_ = wallClock().now();
        waitForScreen("PuzzleScene");
        // A tap during the roll-in fires nothing, so the first shot has to wait for its end.
        ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
    }

    void shootAtChain() {
        // The aim is at the second ball from the rear. With fewer than two there is no such ball,
        // and the call only lets a second pass.
        if (track().count() >= 2) {
            tap(track().ball(1).getPosition());
        }
        run(1);
    }

    /// The first hit brings two stars. One is shot and the other left to break; then the board is cleared.
    void winWithOneStar() {
        shootAtChain();
        ASSERT_TRUE(runUntil([this] { return star(2) != nullptr; }));
        run(1);
        shootStar(1);
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("star_broken.png")); }));
        // The bound of 60 keeps a board that never clears from looping for good; the wait for a
        // best score then reports it.
        for (int shot = 0; shot < 60 && !field().hasEnded(); ++shot) {
            shootAtChain();
        }
        ASSERT_TRUE(runUntil([this] { return bestScore(1) > 0; }));
        // Taken once the record is saved and before the two seconds that follow, which would make
        // the expected bonus 100 points too small.
        playTime_ = static_cast<int>(wallClock().now() - startTime_);
        run(2);
    }

    void expectLostWithNothingSaved() {
        ASSERT_TRUE(runUntil([this] { return isShowing(byImage("level_failed.png")); }));
        run(1);
        EXPECT_TRUE(field().board().isEmpty());
        expectClean();

        relaunch();
        openSeasons();
        openShownSeason();
        EXPECT_EQ(findAll(byImage("level_block.png")).size(), 1u);
        EXPECT_EQ(bestScore(1), 0);
    }

    std::int64_t startTime_ = 0;
    int playTime_ = 0;
};

TEST_F(PuzzlePlay, AWinWithAStarIsPaidItsTimeBonusAndIsThereAfterARelaunch) {
    goFromMenuToLevel();
    // An assertion that fails in the helper ends only the helper. Without this check the test
    // would go on with a playing time of 0.
    ASSERT_NO_FATAL_FAILURE(winWithOneStar());

    // Each second under the normal time pays 50 points: a win after 40 seconds gives 50 * 80, or
    // 4000. The field's own score does not include it, so the total adds the two.
    const int bonus = 50 * (kNormalTime - playTime_);
    const std::string total = std::to_string(field().getScore() + bonus);
    EXPECT_GT(bonus, 0);
    EXPECT_TRUE(isShowing(byText(std::to_string(bonus))));
    EXPECT_EQ(findAll(shown(byText(total))).size(), 2u) << "on the panel and the HUD";
    EXPECT_TRUE(isShowing(byImage("new_highscore.png")));
    expectClean();

    relaunch();
    openSeasons();
    EXPECT_TRUE(isShowing(byText("1/1500")));
    openShownSeason();
    EXPECT_EQ(findAll(byImage("level_block.png")).size(), 2u);
    EXPECT_TRUE(isShowing(byImage("star_001.png")));

    tap(kFirstTile);
    waitForScreen("PuzzleScene");
    run(3);
    tapButton("pause_normal.png");
    EXPECT_TRUE(isShowing(byText(total))) << "the pause panel shows the record";
    expectClean();
}

TEST_F(PuzzlePlay, TheFiftiethStarOpensTheSecondSeason) {
    // These 49 records bring a star each, and the win that follows brings the fiftieth.
    for (int id = 2; id <= 50; ++id) {
        records().save(GAME_MODE_PUZZLE, id, Record::make(1, 100));
    }
    goFromMenuToLevel();
    ASSERT_NO_FATAL_FAILURE(winWithOneStar());
    tapButton("select_level_normal.png");
    waitToSettle("WorldSelectScene");
    EXPECT_TRUE(isShowing(byText("50/1500")));
    EXPECT_EQ(findAll(byImage("season_lock.png")).size(), 3u);

    // The drag to the left brings the second season to the middle, where openShownSeason() taps.
    // Its first tile is level 101.
    drag(kMiddle, kMiddle - at(100, 0));
    run(0.3);
    openShownSeason();
    tap(kFirstTile);
    waitForScreen("PuzzleScene");
    EXPECT_EQ(field().level().getId(), 101);
    expectClean();
}

TEST_F(PuzzlePlay, TheLevelIsLostASecondAfterItsTimeHasRunOutAndAPauseCostsNone) {
    level["max_time"] = 8;
    goFromMenuToLevel();
    ASSERT_TRUE(runUntil([this] { return isShowing(byText("Time: 3")); }));
    tapButton("pause_normal.png");
    // Far longer than the 3 seconds left, so a pause that used up time would end the level. After
    // it, the clock reaches 0 at 3 seconds and the loss comes at 4, between the two checks.
    run(30);
    tapButton("play_normal.png");

    run(3.5);
    EXPECT_TRUE(isShowing(byText("Time: 0")));
    EXPECT_FALSE(field().hasEnded());
    run(1);
    EXPECT_TRUE(field().hasEnded());
    expectLostWithNothingSaved();
}

TEST_F(PuzzlePlay, TheLevelIsLostByOneShotMoreThanItAllows) {
    level["max_shoots"] = 3;
    goFromMenuToLevel();
    for (int shot = 0; shot < 3; ++shot) {
        tap(kAtNothing);
        run(0.5);
    }
    EXPECT_TRUE(isShowing(byText("Shoots: 0")));
    EXPECT_FALSE(field().hasEnded());
    // The fourth shot loses at the tap itself; no frame is run before the check.
    tap(kAtNothing);
    EXPECT_TRUE(field().hasEnded());
    expectLostWithNothingSaved();
}

TEST_F(PuzzlePlay, TheLevelIsLostWhenTheChainReachesTheExit) {
    pathWidths = {600};
    goFromMenuToLevel();
    expectLostWithNothingSaved();
}

} // namespace
} // namespace drova

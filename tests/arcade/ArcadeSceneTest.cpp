/*
 * Plays arcade levels in a field built by the test and checks what is stored, shown and rolled.
 * Several tests treat the store as all that survives: they bring an attempt to its loss or win,
 * watch the stored state or relaunch at some moment, and compare it with the one that should be
 * there. startScoring() prepares such an attempt, reachTheExit() ends it without waiting for the
 * chain, and watchTheStore() notes the states it passes through.
 */
#include "arcade/ArcadeScene.h"

#include <gmock/gmock.h>

#include "arcade/ArcadeRun.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "support/FieldTest.h"

namespace drova {
namespace {

constexpr unsigned kTotalBefore = 1000;

/// All that is stored of a run, and the record that its end would make.
struct StoredRun {
    int level;
    unsigned total;
    int levelScore;
    int lives;
    bool hasSession;
    unsigned bestRecord;

    bool operator==(const StoredRun&) const = default;

    friend std::ostream& operator<<(std::ostream& out, const StoredRun& run) {
        return out << "level " << run.level << ", total " << run.total << ", level score " << run.levelScore
                   << ", lives " << run.lives << ", session " << run.hasSession << ", record "
                   << run.bestRecord;
    }
};

// The first record stands for the best, and 0 stands for an empty list.
StoredRun storedRun() {
    const auto records = ArcadeAchivementManager::parseRecords(GameConfig::getArcadeAchivement());
    return {GameConfig::getArcadeCurrentLevel(),      GameConfig::getArcadeCurrentScore(),
            GameConfig::getArcadeCurrentLevelScore(), GameConfig::getPlayLive(),
            !GameConfig::getArcadeSession().empty(),  records.empty() ? 0 : records.front().score};
}

class ArcadeScreen : public ArcadeField {
protected:
    ArcadeScreen() { GameConfig::setArcadeCurrentScore(kTotalBefore); }

    /// A resumed attempt in which 60 points are on their way to the score.
    void startScoring(int lives) {
        // The store is filled before the level starts, since that is where a resumed attempt gets
        // its lives and points.
        GameConfig::setPlayLive(lives);
        GameConfig::setArcadeCurrentLevel(kLevel);
        GameConfig::setArcadeCurrentScore(kTotalBefore);
        GameConfig::setArcadeCurrentLevelScore(40);
        GameConfig::setArcadeSession("{}");
        startEmpty();
        layChain("", kRearIndex, 2);
        field().showScore(60, {0, Layout::HEIGHT});
    }

    void reachTheExit() {
        // The ball is laid on the exit itself and the test called at once, so no rolling is
        // needed.
        layChain("a", track().exitIndex());
        field().exits().testExit(track());
    }

    /// Every state in which a kill could find the store.
    std::vector<StoredRun> watchTheStore(double seconds) {
        std::vector<StoredRun> states{storedRun()};
        runUntil(
            [&] {
                // Only a change is added, so a run of equal states counts as one and the list
                // shows their order.
                if (storedRun() != states.back()) {
                    states.push_back(storedRun());
                }
                // Never satisfied, so that the watch lasts the full time.
                return false;
            },
            seconds);
        return states;
    }

    /// How far the chain rolls in a second.
    int pace() {
        const int before = track().front().pathIndex;
        run(1);
        return track().front().pathIndex - before;
    }
};

TEST_F(ArcadeScreen, ALostLifeIsStoredInOneStepWithThePointsOfTheAttempt) {
    startScoring(2);
    reachTheExit();
    // The level score of 40 is part of the 1000 already; only the 60 in flight are added, giving
    // 1060.
    EXPECT_THAT(watchTheStore(4), testing::ElementsAre(StoredRun{kLevel, 1000, 40, 2, true, 0},
                                                       StoredRun{kLevel, 1060, 0, 1, false, 0}));
}

TEST_F(ArcadeScreen, NoKillDuringTheGameOverLosesTheRunOrGivesItNewLives) {
    startScoring(0);
    reachTheExit();
    // Between the loss and the new run the lives stand at -1, which keeps a finished run apart
    // from one on its last life, 0.
    EXPECT_THAT(watchTheStore(4), testing::ElementsAre(StoredRun{kLevel, 1000, 40, 0, true, 0},
                                                       StoredRun{kLevel, 1060, 0, -1, false, 0},
                                                       StoredRun{1, 0, 0, 2, false, 1060}));
}

TEST_F(ArcadeScreen, ClosingTheWindowDuringTheGameOverRecordsTheRunOnce) {
    long runs = 0;
    for (const double wait : {0.0, 0.5, 1.4, 3.0}) {
        startScoring(0);
        reachTheExit();
        ASSERT_TRUE(runUntil([this] { return field().isLose(); }));
        run(wait);
        relaunch();

        EXPECT_EQ(storedRun(), (StoredRun{1, 0, 0, 2, false, 1060})) << wait;
        const auto records = ArcadeAchivementManager::sharedArcadeAchivementManager().getRecords();
        // The records outlive each round, so the count grows by one with every wait: 1, 2, 3, 4.
        EXPECT_EQ(std::ranges::count(records, 1060U, &ArcadeRecord::score), ++runs) << wait;
    }
}

TEST_F(ArcadeScreen, ClosingTheWindowAfterAWinKeepsTheWinAndItsRestScore) {
    for (const double wait : {0.0, 0.5, 1.8, 3.5}) {
        startScoring(1);
        track().freeFrom(track().length() - 100);
        field().win();
        run(wait);
        relaunch();

        // 1360 is the 1000 before, the 60 in flight and a rest score of 300.
        EXPECT_EQ(storedRun(), (StoredRun{kLevel + 1, 1360, 0, 1, false, 0})) << wait;
        EXPECT_EQ(GameConfig::getArcadeCurrentBar(), 0) << wait;
    }
}

TEST_F(ArcadeScreen, TheLastRunClearedDuringAPauseWinsTheLevel) {
    // Three of a colour make just the 60 points that the level asks for.
    level["level_score"] = 60;
    layChain("aa");
    layChain("", kRearIndex, 2);
    shootAt(0, 'a');
    press(Key::Back);
    ASSERT_EQ(screen().status(), GameScreen::Status::Paused);
    EXPECT_TRUE(runUntil([this] { return isShowing(byImage("level_up.png")); }));
    EXPECT_FALSE(isShowing(byImage("play_normal.png")));
}

TEST_F(ArcadeScreen, AChainThatReachesItsExitDuringAPauseCostsItsLife) {
    startEmpty();
    press(Key::Back);
    run(0.25);
    reachTheExit();
    tapButton("home_normal.png");
    ASSERT_TRUE(runUntil([] { return GameConfig::getPlayLive() == 1; }));
    run(4);
    // The tap on home has not left the level: the loss goes first and a new attempt follows.
    EXPECT_EQ(screenName(), "ArcadeScene");
    EXPECT_EQ(screen().status(), GameScreen::Status::InPlay);
    EXPECT_EQ(GameConfig::getArcadeSession(), "");
}

TEST_F(ArcadeScreen, ResumingSwitchesTheDoubleSpeedOff) {
    level["speed"] = 50;
    layChain("abc", kSpacing);
    tapButton("x2_disable.png");
    EXPECT_TRUE(isShowing(byImage("standard_speedx2.png")));
    // At this speed a chain rolls about 20 in a second, and about 40 when doubled.
    EXPECT_NEAR(pace(), 40, 1);

    press(Key::Menu);
    EXPECT_FALSE(isShowing(byImage("standard_speedx2.png")));
    EXPECT_EQ(pace(), 0);
    press(Key::Menu);
    EXPECT_NEAR(pace(), 20, 1);
    tapButton("x2_disable.png");
    EXPECT_NEAR(pace(), 40, 1);
}

TEST_F(ArcadeScreen, TheEndOfACatchUpSwitchesTheDoubleSpeedOff) {
    level["speed"] = 50;
    pathWidths = {3000};
    start();
    ASSERT_TRUE(runUntil([this] { return !field().getIsRollIn(); }));
    tapButton("x2_disable.png");
    layChain("abcdefg", kSpacing);
    step();
    tapButton("x2_normal.png");
    // This is the pace of the catch-up, well above the 40 of the double speed alone.
    EXPECT_NEAR(pace(), 90, 2);

    ASSERT_TRUE(runUntil([this] { return isShowing(byImage("x2_disable.png")); }));
    EXPECT_EQ(track().count(), 15);
    EXPECT_NEAR(pace(), 20, 1);
}

TEST_F(ArcadeScreen, TheFlyingLaserTakesWhatItPassesAndItsPraiseFades) {
    layChain("");
    shootUpFrom(kGunPlace.x, BUBBLE_TYPE_LASER);
    layChain("abcdefgab"); // Too late for the beam.
    ASSERT_TRUE(runUntil([this] { return isShowing(byImage("amazing.png")); }, 1));
    EXPECT_LT(track().count(), 9);
    EXPECT_EQ(field().getScore(), 0);
    run(2.1);
    // No node is left at all, not merely one that cannot be seen.
    EXPECT_EQ(findNode(byImage("amazing.png")), nullptr);
}

TEST_F(ArcadeScreen, ATargetOfNothingShowsAFullBar) {
    level["level_score"] = 0;
    start();
    // A share of 0 points cannot be had by division, so the bar is full from the start and stays
    // so.
    EXPECT_EQ(findNode<ProgressTimer>()->getPercentage(), 100);
    field().addScore(60);
    EXPECT_EQ(findNode<ProgressTimer>()->getPercentage(), 100);
}

TEST_F(ArcadeScreen, TheLastLevelRepeatsWithoutALevelUp) {
    level["id"] = ArcadeRun::kLastLevel;
    start();
    field().win();
    ASSERT_TRUE(runUntil([this] { return screen().status() == GameScreen::Status::Cleared; }));
    step();
    EXPECT_FALSE(isShowing(byImage("level_up.png")));
    run(3);
    EXPECT_EQ(screen().status(), GameScreen::Status::InPlay);
    // The level cleared was the last, so the next attempt has the same number.
    EXPECT_TRUE(isShowing(byText("Level 50")));
}

} // namespace
} // namespace drova

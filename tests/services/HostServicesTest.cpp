/*
 * Checks what the game asks of its host: scores, achievements and advertisements. Each test builds
 * up progress through the managers, GameConfig or the store, triggers a host call, and compares
 * the recorded host lines, whose order matters. takeEvents() empties that record, so the helpers
 * can be called repeatedly within one test and see only their own calls.
 */
#include "services/GameCenterUtils.h"

#include <gmock/gmock.h>

#include <cstdio>

#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/GamePlatform.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class HostServices : public EngineTest {
protected:
    static void earnStars(int firstLevel, int lastLevel, int stars) {
        for (int level = firstLevel; level <= lastLevel; ++level) {
            // Every level scores 10, so the score total is ten times the number of levels,
            // whatever the stars.
            AchivementManager::sharedAchivementManager().save(GAME_MODE_PUZZLE, level, {stars, 10});
        }
    }

    std::vector<int> achievementsSent() {
        GameCenterUtils::openAchievement();
        const Events::Lines calls = takeEvents().host;
        // The screen must open after the unlocks are sent, so its line has to be the last one.
        EXPECT_EQ(calls.back(), "openAchievement()");
        std::vector<int> ids;
        for (const std::string& call : calls) {
            if (int id = 0; std::sscanf(call.c_str(), "unlockAchievement(%d)", &id) == 1) {
                ids.push_back(id);
            }
        }
        return ids;
    }

    int advertisementsIn100Rounds(int gamesEach) {
        for (int round = 0; round < 100; ++round) {
            // A new GamePlatform per round starts with no games counted, which keeps the rounds
            // independent.
            GamePlatform platform;
            for (int game = 0; game < gamesEach; ++game) {
                platform.addPlayTimes(GAME_MODE_PUZZLE);
            }
            platform.showSpotAD();
        }
        return std::ranges::count(takeEvents().host, "showSpotAd()");
    }
};

TEST_F(HostServices, TheScoresAreSentBeforeTheLeaderboardOpens) {
    earnStars(1, 2, 3);
    GameConfig::setArcadeBestScore(777, 2);
    GameCenterUtils::openLeaderboard();
    // The three values are the stars, 2 levels x 3 = 6, the level scores, 2 x 10 = 20, and the
    // best arcade score.
    EXPECT_THAT(events().host, ElementsAre("submitScore(1,6)", "submitScore(2,20)", "submitScore(3,777)",
                                           "openLeaderboard()"));
}

TEST_F(HostServices, AchievementsAreEarnedExactlyAtTheirMarks) {
    // These values sit just short of their marks: level 299 before 300, and 6059 seconds before
    // 6060.
    GameConfig::setPuzzleSeasonMaxLevel(299);
    GameConfig::setArcadeBestScore(0, 5);
    store().setInteger("clear_bubble_count", 1000);
    store().setInteger("play_game_time", 6059);
    EXPECT_THAT(achievementsSent(), IsEmpty());

    earnStars(101, 199, 3);
    // Season 2 now holds 99 x 3 + 2 = 299 stars, one short of full.
    earnStars(200, 200, 2);
    EXPECT_THAT(achievementsSent(), ElementsAre(10, 11, 12));

    // The same score with one more star still counts as an improvement and fills the season at
    // 300. Achievements 10, 11 and 12 are sent again, since each opening sends everything earned
    // so far.
    earnStars(200, 200, 3);
    GameConfig::setPuzzleSeasonMaxLevel(300);
    GameConfig::setArcadeBestScore(0, 20);
    store().setInteger("clear_bubble_count", 10001);
    store().setInteger("play_game_time", 6060);
    EXPECT_THAT(achievementsSent(), ElementsAre(6, 8, 10, 11, 12, 13, 14, 15, 16, 17, 18, 20));
}

TEST_F(HostServices, AnAdvertisementMayFollowOneGameAndMustFollowTwo) {
    EXPECT_EQ(advertisementsIn100Rounds(0), 0);
    // With an even chance the standard deviation over 100 rounds is 5, so a margin of 20 makes a
    // chance failure very rare.
    EXPECT_NEAR(advertisementsIn100Rounds(1), 50, 20);
    EXPECT_EQ(advertisementsIn100Rounds(2), 100);
}

TEST_F(HostServices, AnAdvertisementStartsTheCountAgain) {
    GamePlatform& platform = GamePlatform::sharedInstance();
    // Games of different modes add to one count, so these two force the first advertisement; the
    // second request finds the count back at zero.
    platform.addPlayTimes(GAME_MODE_CLASSIC);
    platform.addPlayTimes(GAME_MODE_ARCADE);
    platform.showSpotAD();
    platform.showSpotAD();
    EXPECT_THAT(events().host, ElementsAre("showSpotAd()"));
}

} // namespace
} // namespace drova

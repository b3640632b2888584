/*
 * Carries the saved records to the host: scores to three leaderboards, and achievements by number.
 * Opening either page first sends everything that applies and then asks the host to show it, so
 * nothing here remembers what was sent before. The figures are read afresh from AchivementManager
 * and GameConfig on every pass, and each call leaves through callHostActivity.
 */
#include "services/GameCenterUtils.h"

#include <cstdint>

#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "services/HostActivity.h"
#include "services/Season.h"

namespace drova {

namespace {

enum Leaderboard { kPuzzleStarsBoard = 1, kPuzzleScoreBoard = 2, kArcadeScoreBoard = 3 };

/// Achievements come in rows, numbered on from the first of each.
enum FirstAchievement {
    // Each value leaves room for its row: 4 to 6 and 7 to 9 for the three seasons, then 10 to 12,
    // 13 to 16, 17 to 19, and from 20 on. A longer row would run into the next one's numbers.
    kSeasonOpened = 4,
    kSeasonPerfect = 7,
    kStarsCollected = 10,
    kArcadeLevelReached = 13,
    kBallsCleared = 17,
    kSecondsPlayed = 20,
};

constexpr int kSeasonsWithAchievements = 3;
constexpr int kStarsOfAPerfectSeason = 3 * Season::kLevels;

void unlockSeasons(int firstId, auto isEarned) {
    for (int season = 1; season <= kSeasonsWithAchievements; ++season) {
        if (isEarned(season)) {
            GameCenterUtils::unlockAchievement(firstId + season - 1);
        }
    }
}

void unlockMilestones(int firstId, std::int64_t reached, std::initializer_list<int> milestones) {
    int id = firstId;
    for (const int milestone : milestones) {
        if (reached >= milestone) {
            GameCenterUtils::unlockAchievement(id);
        }
        // The number moves on even past a milestone that is not reached, since it stands for a
        // place in the row: an arcade level of 12 earns 13 and 14 and leaves 15 and 16.
        ++id;
    }
}

} // namespace

void GameCenterUtils::submitScore(int board, unsigned score) {
    callHostActivity("submitScore", "(II)V", {board, static_cast<int>(score)});
}

void GameCenterUtils::submitAllScore() {
    const AchivementManager& records = AchivementManager::sharedAchivementManager();
    submitScore(kPuzzleStarsBoard, records.getAllStar(GAME_MODE_PUZZLE));
    submitScore(kPuzzleScoreBoard, records.getAllScore(GAME_MODE_PUZZLE));
    submitScore(kArcadeScoreBoard, GameConfig::getArcadeBestScore());
}

void GameCenterUtils::unlockAchievement(int id) {
    callHostActivity("unlockAchievement", "(I)V", {id});
}

void GameCenterUtils::unlockAllAchievements() {
    const AchivementManager& records = AchivementManager::sharedAchivementManager();
    // Having the last level open is enough here; whether it has been won is not asked.
    unlockSeasons(kSeasonOpened,
                  [](int season) { return GameConfig::getPuzzleSeasonMaxLevel(season) == Season::kLevels; });
    unlockSeasons(kSeasonPerfect, [&](int season) {
        return records.getSeasonStar(GAME_MODE_PUZZLE, season) == kStarsOfAPerfectSeason;
    });
    unlockMilestones(kStarsCollected, records.getAllStar(GAME_MODE_PUZZLE), {50, 150, 250});
    unlockMilestones(kArcadeLevelReached, GameConfig::getArcadeBestLevel(), {6, 11, 16, 20});
    unlockMilestones(kBallsCleared, GameConfig::getClearBubbleCount(), {1'001, 10'001, 100'001});
    unlockMilestones(kSecondsPlayed, static_cast<unsigned>(GameConfig::getPlayGameTime()),
                     {6'060, 60'060, 300'060});
}

void GameCenterUtils::openLeaderboard() {
    submitAllScore();
    callHostActivity("openLeaderboard");
}

void GameCenterUtils::openAchievement() {
    unlockAllAchievements();
    callHostActivity("openAchievement");
}

void GameCenterUtils::doMoreGames() {
    callHostActivity("doMoreGames");
}

} // namespace drova

#pragma once

#include <string>
#include <string_view>

#include "services/GameModes.h"
#include "services/StatisticsData.h"

namespace drova {

/// The player's progress, as it is kept between runs. Every setter flushes, and no maximum ever goes down.
///
/// Levels are numbered across a mode, except where a season's own index, 1 to 100, is spoken of.
class GameConfig {
public:
    // Where the player is

    /// The mode of the last game screen opened.
    static GameModes getGameMode();
    static void setGameMode(GameModes mode);

    /// The mode whose seasons and levels are being browsed.
    static GameModes getCurrentGameMode();
    static void setCurrentGameMode(GameModes mode);

    static int getCurrentSeason();
    static void setCurrentSeason(int season);
    static int getClassicalCurrentLevel();
    static void setClassicalCurrentLevel(int level);

    // What is open. A season's getter gives its highest open index; the setter takes the level just opened.

    static int getPuzzleSeasonMaxLevel(int season);
    static void setPuzzleSeasonMaxLevel(int level);
    static int getPuzzleMaxSeason();
    static void setPuzzleMaxSeason(int season);
    static bool isUnlockPuzzleLevel(int level);

    static int getClassicalSeasonMaxLevel(int season);
    static void setClassicalSeasonMaxLevel(int level);
    static int getClassicalMaxSeason();
    static void setClassicalMaxSeason(int season);
    static bool isUnlockClassicLevel(int level);

    // The record lists, as JSON

    static constexpr const char* kPuzzleRecordsKey = "achivement_puzzle";
    static constexpr const char* kClassicRecordsKey = "achivement_classical";
    static constexpr const char* kArcadeRecordsKey = "achivement_arcade";

    static std::string getPuzzleAchivement();
    static void setPuzzleAchivement(std::string_view text);
    static std::string getClassicalAchivement();
    static void setClassicalAchivement(std::string_view text);
    static std::string getArcadeAchivement();
    static void setArcadeAchivement(std::string_view text);

    // Arcade

    static constexpr const char* kArcadeSessionKey = "arcade_session";

    static unsigned getArcadeBestScore();
    static int getArcadeBestLevel();

    /// Raises the best score and the best level, each by itself.
    static void setArcadeBestScore(unsigned score, int level);

    /// Empty when no run is saved.
    static std::string getArcadeSession();
    static void setArcadeSession(std::string_view text);

    static unsigned getArcadeCurrentScore();
    static void setArcadeCurrentScore(unsigned score);
    static int getArcadeCurrentLevel();
    static void setArcadeCurrentLevel(int level);

    /// Only whole percents are kept.
    static float getArcadeCurrentBar();
    static void setArcadeCurrentBar(float percent);

    static int getArcadeCurrentLevelScore();
    static void setArcadeCurrentLevelScore(int score);
    static int getPlayLive();
    static void setPlayLive(int lives);

    /// Whether the run has been given each of its four extra lives.
    static bool getFirstAddHP();
    static void setFirstAddHP(bool given);
    static bool getSecondAddHP();
    static void setSecondAddHP(bool given);
    static bool getThirdAddHP();
    static void setThirdAddHP(bool given);
    static bool getFourthAddHP();
    static void setFourthAddHP(bool given);

    // Totals

    /// Merges one game into the totals.
    static void setStatisticsData(const StatisticsData& game);

    static int getBestCombCount();
    static int getBestLinkCount();
    static int getShootBubbleCount();
    static int getClearBubbleCount();
    static int getPlayGameTime();
    static int getPlayLevelTimes();
    static void setPlayLevelTimes(int times);
    static void countGameStarted();

    /// The host version for which the pictures were converted; -1 before the first conversion.
    static int getPlatformVersion();
    static void setPlatformVersion(int version);
};

} // namespace drova

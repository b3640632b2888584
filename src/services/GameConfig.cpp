/*
 * Keeps the player's progress as separate keyed values in the settings store. Each getter reads
 * its key again, with a fallback for a key not yet stored, and nothing is cached here. Plain
 * settings go through save, which overwrites, while best values and totals go through raise and
 * add, which refresh the key inside a batch before they change it. Progress builds on these to
 * track what is open in Puzzle and in Classic, with one key for the highest season and one more
 * for each season's highest index.
 */
#include "services/GameConfig.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/Engine.h"
#include "services/Config.h"
#include "services/PlatformUtils.h"
#include "services/Season.h"

namespace drova {

namespace {

/// A stored integer. All but set flush it, and raise and add build on what any game on the folder has saved.
struct Number {
    std::string_view key;
    int fallback = 0;

    int get() const { return Config::getIntegerForKey(key, fallback); }
    void set(int value) const { Config::setIntegerForKey(key, value); }

    void save(int value) const {
        set(value);
        Config::flush();
    }

    template <class Whole>
    void raise(Whole value) const {
        // The batch spans the refresh, the comparison and the write, and stands in for the flush
        // that save makes.
        const Store::Batch batch(store());
        batch.refresh(key);
        // The stored int is turned into the caller's type before comparing. A score of
        // 3,000,000,000 is kept as -1,294,967,296 and comes back as 3,000,000,000 when Whole is
        // unsigned, so a lower score cannot replace it.
        if (value > static_cast<Whole>(get())) {
            set(static_cast<int>(value));
        }
    }

    /// A total stops at the largest int.
    void add(int amount) const {
        using Limits = std::numeric_limits<int>;
        const Store::Batch batch(store());
        // The refresh must come before get, or the sum would build on an older total. Summing in
        // 64 bits avoids int overflow: 2,147,483,640 + 100 is clamped to 2,147,483,647.
        batch.refresh(key);
        set(static_cast<int>(
            std::clamp<std::int64_t>(std::int64_t{get()} + amount, Limits::min(), Limits::max())));
    }
};

/// How far one mode has been opened: its highest season, and in each season the highest index.
struct Progress {
    Number maxSeason;
    std::string_view levelKeyPrefix;

    std::string levelKey(int season) const { return std::string(levelKeyPrefix) + std::to_string(season); }
    // The key is a temporary string that Number only views. It lives to the end of the statement,
    // so such a Number must be used at once and not stored.
    int maxLevel(int season) const { return Number{levelKey(season), 1}.get(); }

    // Turns a level numbered across the mode into its season's index. Were a season's base number
    // 100, level 137 would raise that season's value to 37. The highest season is left alone;
    // openSeason raises it separately.
    void openLevel(int level) const {
        const int season = Season::getSeasonId(level);
        Number{levelKey(season), 1}.raise(level - Season::getBaseNumber(season));
    }

    void openSeason(int season) const { maxSeason.raise(season); }

    bool isOpen(int level) const {
        const int season = Season::getSeasonId(level);
        // Both halves are needed. Every season's index falls back to 1, so without the season
        // check the first level of a season not yet reached would count as open.
        return season <= maxSeason.get() && level - Season::getBaseNumber(season) <= maxLevel(season);
    }
};

constexpr Number kGameMode{"game_mode", GAME_MODE_PUZZLE};
constexpr Number kBrowsedMode{"current_game_mode", GAME_MODE_PUZZLE};
constexpr Number kBrowsedSeason{"current_season", 1};
constexpr Number kClassicLevel{"classical_current_level", 1};

// With nothing stored, the fallbacks leave season 1 and its first level open.
constexpr Progress kPuzzle{{"max_puzzle_season", 1}, "max_puzzle_level_"};
constexpr Progress kClassic{{"max_classical_season", 1}, "max_classical_level_"};

// Where no second value is given, the fallback is 0.
constexpr Number kArcadeBestScore{"arcade_best_score"};
constexpr Number kArcadeBestLevel{"arcade_best_level", 1};
constexpr Number kArcadeScore{"arcade_current_score"};
constexpr Number kArcadeLevel{"arcade_current_level", 1};
constexpr Number kArcadeBar{"arcade_current_bar"};
constexpr Number kArcadeLevelScore{"arcade_current_level_score"};
constexpr Number kLives{"play_live", 2};
// Only the keys are kept, because these flags are stored as booleans and Number handles integers.
constexpr const char* kFirstExtraLifeKey = "first_add_hp";
constexpr const char* kSecondExtraLifeKey = "second_add_hp";
constexpr const char* kThirdExtraLifeKey = "third_add_hp";
constexpr const char* kFourthExtraLifeKey = "fourth_add_hp";

constexpr Number kBestCombo{"best_comb_count"};
constexpr Number kBestLink{"best_link_count"};
constexpr Number kBallsShot{"shoot_bubble_count"};
constexpr Number kBallsCleared{"clear_bubble_count"};
constexpr Number kSecondsPlayed{"play_game_time"};
constexpr Number kCombos{"comb_count"};
constexpr Number kLinks{"link_count"};
constexpr Number kGamesStarted{"play_level_times"};

constexpr Number kConvertedVersion{"platformversion", PlatformUtils::kUnknownVersion};

void saveText(std::string_view key, std::string_view text) {
    Config::setStringForKey(key, text);
    Config::flush();
}

void saveFlag(std::string_view key, bool value) {
    Config::setBoolForKey(key, value);
    Config::flush();
}

} // namespace

GameModes GameConfig::getGameMode() {
    return static_cast<GameModes>(kGameMode.get());
}

void GameConfig::setGameMode(GameModes mode) {
    kGameMode.save(mode);
}

GameModes GameConfig::getCurrentGameMode() {
    return static_cast<GameModes>(kBrowsedMode.get());
}

void GameConfig::setCurrentGameMode(GameModes mode) {
    kBrowsedMode.save(mode);
}

int GameConfig::getCurrentSeason() {
    return kBrowsedSeason.get();
}

void GameConfig::setCurrentSeason(int season) {
    kBrowsedSeason.save(season);
}

int GameConfig::getClassicalCurrentLevel() {
    return kClassicLevel.get();
}

void GameConfig::setClassicalCurrentLevel(int level) {
    kClassicLevel.save(level);
}

int GameConfig::getPuzzleSeasonMaxLevel(int season) {
    return kPuzzle.maxLevel(season);
}

void GameConfig::setPuzzleSeasonMaxLevel(int level) {
    kPuzzle.openLevel(level);
}

int GameConfig::getPuzzleMaxSeason() {
    return kPuzzle.maxSeason.get();
}

void GameConfig::setPuzzleMaxSeason(int season) {
    kPuzzle.openSeason(season);
}

bool GameConfig::isUnlockPuzzleLevel(int level) {
    return kPuzzle.isOpen(level);
}

int GameConfig::getClassicalSeasonMaxLevel(int season) {
    return kClassic.maxLevel(season);
}

void GameConfig::setClassicalSeasonMaxLevel(int level) {
    kClassic.openLevel(level);
}

int GameConfig::getClassicalMaxSeason() {
    return kClassic.maxSeason.get();
}

void GameConfig::setClassicalMaxSeason(int season) {
    kClassic.openSeason(season);
}

bool GameConfig::isUnlockClassicLevel(int level) {
    return kClassic.isOpen(level);
}

std::string GameConfig::getPuzzleAchivement() {
    return Config::getStringForKey(kPuzzleRecordsKey, "");
}

void GameConfig::setPuzzleAchivement(std::string_view text) {
    saveText(kPuzzleRecordsKey, text);
}

std::string GameConfig::getClassicalAchivement() {
    return Config::getStringForKey(kClassicRecordsKey, "");
}

void GameConfig::setClassicalAchivement(std::string_view text) {
    saveText(kClassicRecordsKey, text);
}

std::string GameConfig::getArcadeAchivement() {
    return Config::getStringForKey(kArcadeRecordsKey, "");
}

void GameConfig::setArcadeAchivement(std::string_view text) {
    saveText(kArcadeRecordsKey, text);
}

unsigned GameConfig::getArcadeBestScore() {
    // Undoes the cast to int made on storing, so scores above 2,147,483,647 survive the round
    // trip.
    return static_cast<unsigned>(kArcadeBestScore.get());
}

int GameConfig::getArcadeBestLevel() {
    return kArcadeBestLevel.get();
}

void GameConfig::setArcadeBestScore(unsigned score, int level) {
    // One batch encloses the two raises, which are judged apart: 5,000 points at level 3 against a
    // stored 4,000 and 7 leave 5,000 and 7.
    const Store::Batch batch(store());
    kArcadeBestScore.raise(score);
    kArcadeBestLevel.raise(level);
}

std::string GameConfig::getArcadeSession() {
    return Config::getStringForKey(kArcadeSessionKey, "");
}

void GameConfig::setArcadeSession(std::string_view text) {
    saveText(kArcadeSessionKey, text);
}

unsigned GameConfig::getArcadeCurrentScore() {
    return static_cast<unsigned>(kArcadeScore.get());
}

void GameConfig::setArcadeCurrentScore(unsigned score) {
    kArcadeScore.save(static_cast<int>(score));
}

int GameConfig::getArcadeCurrentLevel() {
    return kArcadeLevel.get();
}

void GameConfig::setArcadeCurrentLevel(int level) {
    kArcadeLevel.save(level);
}

float GameConfig::getArcadeCurrentBar() {
    return static_cast<float>(kArcadeBar.get());
}

void GameConfig::setArcadeCurrentBar(float percent) {
    // A level without a target score makes a percentage that no int can hold.
    constexpr float kLimit = 1e9f;
    // NaN is caught first because clamp would let it through, and casting it to int is undefined.
    // The limit stays below the largest int, which a float cannot hold exactly. The fraction is
    // cut off, so 87.9 is stored as 87.
    kArcadeBar.save(std::isnan(percent) ? 0 : static_cast<int>(std::clamp(percent, -kLimit, kLimit)));
}

int GameConfig::getArcadeCurrentLevelScore() {
    return kArcadeLevelScore.get();
}

void GameConfig::setArcadeCurrentLevelScore(int score) {
    kArcadeLevelScore.save(score);
}

int GameConfig::getPlayLive() {
    return kLives.get();
}

void GameConfig::setPlayLive(int lives) {
    kLives.save(lives);
}

bool GameConfig::getFirstAddHP() {
    return Config::getBoolForKey(kFirstExtraLifeKey, false);
}

void GameConfig::setFirstAddHP(bool given) {
    saveFlag(kFirstExtraLifeKey, given);
}

bool GameConfig::getSecondAddHP() {
    return Config::getBoolForKey(kSecondExtraLifeKey, false);
}

void GameConfig::setSecondAddHP(bool given) {
    saveFlag(kSecondExtraLifeKey, given);
}

bool GameConfig::getThirdAddHP() {
    return Config::getBoolForKey(kThirdExtraLifeKey, false);
}

void GameConfig::setThirdAddHP(bool given) {
    saveFlag(kThirdExtraLifeKey, given);
}

bool GameConfig::getFourthAddHP() {
    return Config::getBoolForKey(kFourthExtraLifeKey, false);
}

void GameConfig::setFourthAddHP(bool given) {
    saveFlag(kFourthExtraLifeKey, given);
}

// Bests are raised and counts are added, all in one batch. Call it once for each game: a second
// call with the same data would leave the bests alone but count the totals twice.
void GameConfig::setStatisticsData(const StatisticsData& game) {
    const Store::Batch batch(store());
    kBestCombo.raise(game.bestCombCount);
    kBestLink.raise(game.bestLinkCount);
    kBallsShot.add(game.shootBubbleCount);
    kBallsCleared.add(game.clearBubbleCount);
    kSecondsPlayed.add(game.getPlayTime());
    logDebug("Time is %u", static_cast<unsigned>(kSecondsPlayed.get()));
    kCombos.add(game.combCount);
    kLinks.add(game.linkCount);
}

int GameConfig::getBestCombCount() {
    return kBestCombo.get();
}

int GameConfig::getBestLinkCount() {
    return kBestLink.get();
}

int GameConfig::getShootBubbleCount() {
    return kBallsShot.get();
}

int GameConfig::getClearBubbleCount() {
    return kBallsCleared.get();
}

int GameConfig::getPlayGameTime() {
    return kSecondsPlayed.get();
}

int GameConfig::getPlayLevelTimes() {
    return kGamesStarted.get();
}

void GameConfig::setPlayLevelTimes(int times) {
    kGamesStarted.save(times);
}

// Refreshes the count before adding, so that a start saved elsewhere is not overwritten. Adding as
// unsigned avoids signed overflow: past 2,147,483,647 the count goes to -2,147,483,648, where add
// would have stopped.
void GameConfig::countGameStarted() {
    const Store::Batch batch(store());
    batch.refresh(kGamesStarted.key);
    setPlayLevelTimes(static_cast<int>(static_cast<unsigned>(getPlayLevelTimes()) + 1));
}

int GameConfig::getPlatformVersion() {
    return kConvertedVersion.get();
}

void GameConfig::setPlatformVersion(int version) {
    kConvertedVersion.save(version);
}

} // namespace drova

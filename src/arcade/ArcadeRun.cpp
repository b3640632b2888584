/*
 * Writes the ways an attempt can end to the store: level cleared, life lost, run finished. All
 * three pass through endAttempt, which keeps the given total but drops the level's score, bar and
 * saved session. Each opens a batch first, so its writes belong together.
 */
#include "arcade/ArcadeRun.h"

#include <algorithm>
#include <array>

#include "arcade/ArcadeFrameLayer.h"
#include "arcade/ArcadeSessionManager.h"
#include "engine/Engine.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"

namespace drova {

namespace {

constexpr int kStartingLives = 2;
constexpr int kMarkedPlaces = 3;

struct ExtraLife {
    int level;
    bool (*isGiven)();
    void (*setGiven)(bool);
};

// Pairs a level with the stored flag that says whether its life was given in this run.
constexpr std::array<ExtraLife, 4> kExtraLives{{
    {7, GameConfig::getFirstAddHP, GameConfig::setFirstAddHP},
    {15, GameConfig::getSecondAddHP, GameConfig::setSecondAddHP},
    {24, GameConfig::getThirdAddHP, GameConfig::setThirdAddHP},
    {35, GameConfig::getFourthAddHP, GameConfig::setFourthAddHP},
}};

std::optional<int> placeBeaten(const std::vector<ArcadeRecord>& records, unsigned score) {
    for (int place = 0; place < kMarkedPlaces; ++place) {
        // Expects the best record first. A tie does not beat a record, but an empty place counts
        // as beaten: against 900 and 700, a score of 800 gets place 1 and 700 gets place 2.
        if (place >= std::ssize(records) || score > records[place].score) {
            return place;
        }
    }
    return std::nullopt;
}

/// The next attempt, at this level or another, starts with an empty bar and fresh chains.
void endAttempt(unsigned runTotal) {
    GameConfig::setArcadeCurrentScore(runTotal);
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    ArcadeSessionManager::clear();
}

std::optional<int> awardExtraLife(int clearedLevel) {
    const auto life = std::ranges::find(kExtraLives, clearedLevel, &ExtraLife::level);
    if (life == kExtraLives.end() || life->isGiven()) {
        return std::nullopt;
    }
    // Marked before the lives are counted, so a player who already has 3 uses up the gift without
    // gaining from it. With 2 lives the store goes to 3 and the result is 2.
    life->setGiven(true);
    const int lives = GameConfig::getPlayLive();
    if (lives < 0 || lives >= ArcadeFrameLayer::kMostLives) {
        return std::nullopt;
    }
    GameConfig::setPlayLive(lives + 1);
    return lives;
}

void returnToStart() {
    endAttempt(0);
    GameConfig::setArcadeCurrentLevel(1);
    GameConfig::setPlayLive(kStartingLives);
    // The gifts hold for one run, so the next one can earn them again.
    for (const ExtraLife& life : kExtraLives) {
        life.setGiven(false);
    }
}

} // namespace

std::optional<int> ArcadeRun::clearLevel(int level, unsigned runTotal) {
    const Store::Batch batch(store());
    endAttempt(runTotal);
    // Level 49 leads to 50, and 50 leaves the stored level as it is.
    if (level < kLastLevel) {
        GameConfig::setArcadeCurrentLevel(level + 1);
    }
    return awardExtraLife(level);
}

int ArcadeRun::loseLife(unsigned runTotal) {
    const Store::Batch batch(store());
    endAttempt(runTotal);
    // A negative count is treated as 0, so the result never falls below -1: 2 gives 1, 0 gives -1.
    const int lives = std::max(GameConfig::getPlayLive(), 0) - 1;
    GameConfig::setPlayLive(lives);
    return lives;
}

std::optional<int> ArcadeRun::finish(int level, unsigned runTotal) {
    const Store::Batch batch(store());
    ArcadeAchivementManager& records = ArcadeAchivementManager::sharedArcadeAchivementManager();
    // Looked up before the run is saved, or the score would be compared with its own record.
    const std::optional<int> place = placeBeaten(records.getRecords(), runTotal);
    GameConfig::setArcadeBestScore(runTotal, level);
    records.save(ArcadeRecord::make(level, runTotal));
    returnToStart();
    return place;
}

} // namespace drova

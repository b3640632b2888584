#include "arcade/ArcadeRun.h"

#include <algorithm>
#include <array>

#include "arcade/ArcadeFrameLayer.h"
#include "arcade/ArcadeSessionManager.h"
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

constexpr std::array<ExtraLife, 4> kExtraLives{{
    {7, GameConfig::getFirstAddHP, GameConfig::setFirstAddHP},
    {15, GameConfig::getSecondAddHP, GameConfig::setSecondAddHP},
    {24, GameConfig::getThirdAddHP, GameConfig::setThirdAddHP},
    {35, GameConfig::getFourthAddHP, GameConfig::setFourthAddHP},
}};

std::optional<int> placeBeaten(const std::vector<ArcadeRecord>& records, unsigned score) {
    for (int place = 0; place < kMarkedPlaces; ++place) {
        if (place >= std::ssize(records) || score > records[place].score) {
            return place;
        }
    }
    return std::nullopt;
}

} // namespace

void ArcadeRun::forgetAttempt() {
    GameConfig::setArcadeCurrentBar(0);
    GameConfig::setArcadeCurrentLevelScore(0);
    ArcadeSessionManager::clear();
}

void ArcadeRun::advanceFrom(int clearedLevel, unsigned runTotal) {
    forgetAttempt();
    if (clearedLevel < kLastLevel) {
        GameConfig::setArcadeCurrentLevel(clearedLevel + 1);
    }
    GameConfig::setArcadeCurrentScore(runTotal);
}

std::optional<int> ArcadeRun::awardExtraLife(int clearedLevel) {
    const auto life = std::ranges::find(kExtraLives, clearedLevel, &ExtraLife::level);
    if (life == kExtraLives.end() || life->isGiven()) {
        return std::nullopt;
    }
    life->setGiven(true);
    const int lives = GameConfig::getPlayLive();
    if (lives < 0 || lives >= ArcadeFrameLayer::kMostLives) {
        return std::nullopt;
    }
    GameConfig::setPlayLive(lives + 1);
    return lives;
}

void ArcadeRun::restoreLives() {
    for (const ExtraLife& life : kExtraLives) {
        life.setGiven(false);
    }
    GameConfig::setPlayLive(kStartingLives);
}

std::optional<int> ArcadeRun::record(int level, unsigned runTotal) {
    ArcadeAchivementManager& records = ArcadeAchivementManager::sharedArcadeAchivementManager();
    const std::optional<int> place = placeBeaten(records.getRecords(), runTotal);
    GameConfig::setArcadeBestScore(runTotal, level);
    records.save(ArcadeRecord::make(level, runTotal));
    return place;
}

void ArcadeRun::returnToStart() {
    GameConfig::setArcadeCurrentScore(0);
    GameConfig::setArcadeCurrentLevel(1);
    GameConfig::setArcadeCurrentBar(0);
}

} // namespace drova

#include "stress/Progress.h"

#include "engine/Engine.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "services/Season.h"
#include "stress/Child.h"

namespace drova::stress {

namespace {

constexpr std::array kRisingKeys{
    "max_puzzle_season", "max_classical_season", "arcade_best_score",  "arcade_best_level",
    "best_comb_count",   "best_link_count",      "shoot_bubble_count", "clear_bubble_count",
    "play_game_time",    "comb_count",           "link_count",         "play_level_times",
};

void addSetting(Figures& progress, const std::string& key) {
    if (store().find(key)) {
        progress[key] = store().getInteger(key);
    }
}

void addRecords(Figures& progress, const char* key, int scoreSign) {
    for (const auto& [level, record] : AchivementManager::parseRecords(store().getString(key), key)) {
        progress[formatText("%s, stars of %d", key, level)] = record.stars;
        progress[formatText("%s, score of %d", key, level)] = scoreSign * std::int64_t{record.score};
    }
}

} // namespace

Figures storedProgress() {
    Figures progress;
    for (const char* key : kRisingKeys) {
        addSetting(progress, key);
    }
    for (int season = 1; season <= Season::kPuzzleSeasons; ++season) {
        addSetting(progress, formatText("max_puzzle_level_%d", season));
        addSetting(progress, formatText("max_classical_level_%d", season));
    }
    addRecords(progress, GameConfig::kPuzzleRecordsKey, 1);
    addRecords(progress, GameConfig::kClassicRecordsKey, -1);
    if (const std::string runs = GameConfig::getArcadeAchivement(); !runs.empty()) {
        for (int place = 1; const ArcadeRecord& run : ArcadeAchivementManager::parseRecords(runs)) {
            progress[formatText("%s, place %d", GameConfig::kArcadeRecordsKey, place++)] = run.score;
        }
    }
    return progress;
}

void requireNothingLost(const Figures& before, const Figures& after) {
    for (const auto& [name, value] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second < value) {
            throw Fault("Progress was lost: " + name + " was " + std::to_string(value) + " and is " +
                        (now == after.end() ? "gone" : std::to_string(now->second)));
        }
    }
}

} // namespace drova::stress

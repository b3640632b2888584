/*
 * Reads the running game's store into named figures, so that two readings can be compared.
 * storedProgress() takes only what may not fall, turned so that better is higher, and
 * requireNothingLost() checks a later reading against an earlier one. storedSettings() takes the
 * other keys too, in whatever type they are held, and suits a comparison for equality, not for
 * order.
 */
#include "stress/Progress.h"

#include <span>

#include "engine/Engine.h"
#include "services/AchivementManager.h"
#include "services/ArcadeAchivementManager.h"
#include "services/GameConfig.h"
#include "services/Season.h"
#include "stress/Child.h"

namespace drova::stress {

namespace {

// A key belongs here only if the game never lowers it, since a single fall makes
// requireNothingLost() throw.
constexpr std::array kRisingKeys{
    "max_puzzle_season", "max_classical_season", "arcade_best_score",  "arcade_best_level",
    "best_comb_count",   "best_link_count",      "shoot_bubble_count", "clear_bubble_count",
    "play_game_time",    "comb_count",           "link_count",         "play_level_times",
};

void addSetting(Figures& progress, const std::string& key) {
    // An unset key is left out, not given as 0, so that a value that disappears is told apart from
    // one that has fallen.
    if (store().find(key)) {
        progress[key] = store().getInteger(key);
    }
}

void addRecords(Figures& progress, const char* key, int scoreSign) {
    for (const auto& [level, record] : AchivementManager::parseRecords(store().getString(key), key)) {
        progress[formatText("%s, stars of %d", key, level)] = record.stars;
        // With a sign of -1 a Classic result that improves from 500 to 400 goes from -500 to -400,
        // which is a rise.
        progress[formatText("%s, score of %d", key, level)] = scoreSign * std::int64_t{record.score};
    }
}

constexpr std::array kOtherKeys{
    "current_level_id",
    "classical_current_level",
    "game_mode",
    "current_game_mode",
    "current_season",
    "achivement_puzzle",
    "achivement_classical",
    "achivement_arcade",
    "arcade_session",
    "arcade_current_score",
    "arcade_current_level",
    "arcade_current_bar",
    "arcade_current_level_score",
    "play_live",
    "first_add_hp",
    "second_add_hp",
    "third_add_hp",
    "fourth_add_hp",
    "platformversion",
    "music_switch",
    "sound_switch",
};

void addAsRead(Figures& settings, const std::string& key) {
    // For an unset key this is null, and get_if gives null for null, so no branch is taken. The
    // type in the name makes a value that changes its type show up as another figure.
    const Setting* value = store().find(key);
    if (const int* whole = std::get_if<int>(value)) {
        settings[key] = *whole;
    } else if (const bool* truth = std::get_if<bool>(value)) {
        settings[key + " (truth)"] = *truth;
    } else if (const std::string* text = std::get_if<std::string>(value)) {
        settings[key + " (text)"] = static_cast<std::int64_t>(std::hash<std::string>{}(*text));
    } else if (value) {
        // Six decimals are kept and the rest cut off: 0.25 becomes 250000.
        settings[key + " (number)"] = static_cast<std::int64_t>(std::get<double>(*value) * 1e6);
    }
}

} // namespace

Figures storedSettings() {
    Figures settings;
    for (const auto& keys :
         {std::span<const char* const>(kRisingKeys), std::span<const char* const>(kOtherKeys)}) {
        for (const char* key : keys) {
            addAsRead(settings, key);
        }
    }
    for (int season = 1; season <= Season::kPuzzleSeasons; ++season) {
        addAsRead(settings, formatText("max_puzzle_level_%d", season));
        addAsRead(settings, formatText("max_classical_level_%d", season));
    }
    return settings;
}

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
            // This holds while the runs are listed best first. If 700 joins 500 and 300, the
            // places go to 700, 500 and 300, and none has fallen.
            progress[formatText("%s, place %d", GameConfig::kArcadeRecordsKey, place++)] = run.score;
        }
    }
    return progress;
}

void requireNothingLost(const Figures& before, const Figures& after) {
    // Only names in the earlier reading are looked up, so new figures are welcome and an empty
    // reading passes.
    for (const auto& [name, value] : before) {
        const auto now = after.find(name);
        if (now == after.end() || now->second < value) {
            throw Fault("Progress was lost: " + name + " was " + std::to_string(value) + " and is " +
                        (now == after.end() ? "gone" : std::to_string(now->second)));
        }
    }
}

} // namespace drova::stress

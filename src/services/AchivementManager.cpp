/*
 * Keeps the best result of each level for Puzzle and Classic, and answers questions about stars
 * and scores. Records are read from stored JSON text in init and held in memory, one list for each
 * mode. A save merges the new result into its list and writes that list back whole when the result
 * is a first or an improvement. Other modes have no records: they read as empty and are not saved.
 */
#include "services/AchivementManager.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"
#include "services/Season.h"

namespace drova {

namespace {

std::string toText(const AchivementManager::Records& records) {
    Json::Value list(Json::arrayValue);
    for (const auto& [level, record] : records) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["id"] = level;
        entry["score"] = record.score;
        entry["stars"] = record.stars;
    }
    return toJsonLine(list);
}

} // namespace

AchivementManager& AchivementManager::sharedAchivementManager() {
    return Shared<AchivementManager>::get();
}

void AchivementManager::purgeAchivementManager() {
    Shared<AchivementManager>::purge();
}

AchivementManager::Records AchivementManager::parseRecords(std::string_view text, std::string_view key) {
    Records records;
    // Nothing stored yet means no records, and the parser is not called.
    if (text.empty()) {
        return records;
    }
    const JsonDocument document(text, key);
    for (const JsonField& entry : document.root().objects()) {
        const Record record = Record::make(entry["stars"].asInt(), entry["score"].asUnsigned());
        // If an id occurs twice, the later entry replaces the earlier.
        records[entry["id"].asInt()] = record;
    }
    return records;
}

void AchivementManager::init() {
    puzzleRecords_ = parseRecords(GameConfig::getPuzzleAchivement(), GameConfig::kPuzzleRecordsKey);
    classicRecords_ = parseRecords(GameConfig::getClassicalAchivement(), GameConfig::kClassicRecordsKey);
}

int AchivementManager::getStar(GameModes mode, int level) const {
    return recordOf(mode, level).stars;
}

unsigned AchivementManager::getScore(GameModes mode, int level) const {
    return recordOf(mode, level).score;
}

int AchivementManager::getSeasonStar(GameModes mode, int season) const {
    int stars = 0;
    for (int index = 1; index <= Season::kLevels; ++index) {
        // Levels in a season are numbered from 1 above its base: with a base of 20, the first is
        // 21. A level without a record adds 0.
        stars += getStar(mode, Season::getBaseNumber(season) + index);
    }
    return stars;
}

int AchivementManager::getAllStar(GameModes mode) const {
    unsigned stars = 0; // So that no stored list, however long, overflows it.
    for (const auto& [level, record] : recordsOf(mode)) {
        stars += static_cast<unsigned>(record.stars);
    }
    return static_cast<int>(stars);
}

unsigned AchivementManager::getAllScore(GameModes mode) const {
    // Unsigned, so a sum past the range wraps round instead of being undefined.
    unsigned score = 0;
    for (const auto& [level, record] : recordsOf(mode)) {
        score += record.score;
    }
    return score;
}

int AchivementManager::getAllClassicUnlockLevel() const {
    int levels = 0;
    for (int season = 1; season <= Season::kClassicSeasons; ++season) {
        const int open = GameConfig::getClassicalSeasonMaxLevel(season);
        // A season whose highest level is still 1 counts for nothing, so seasons at 7, 1 and 4
        // give 11.
        levels += open == 1 ? 0 : open;
    }
    return levels;
}

void AchivementManager::save(GameModes mode, int level, const Record& result) {
    if (mode != GAME_MODE_PUZZLE && mode != GAME_MODE_CLASSIC) {
        return;
    }
    const bool isPuzzle = mode == GAME_MODE_PUZZLE;
    Records& records = isPuzzle ? puzzleRecords_ : classicRecords_;

    // The list is written whole, so it must first take in what another game has added.
    const Store::Batch batch(store());
    const char* key = isPuzzle ? GameConfig::kPuzzleRecordsKey : GameConfig::kClassicRecordsKey;
    if (batch.refresh(key)) {
        // Replaces the list in memory, so it must come before the new result is added, or that
        // result would be lost.
        records = parseRecords(store().getString(key), key);
    }
    // An existing record is left untouched here, and isFirst is then false. The update calls
    // decide what to take from the result, by a different rule for each mode, and their answer
    // decides whether to write.
    const auto [entry, isFirst] = records.try_emplace(level, result);
    Record& best = entry->second;
    if (isFirst || (isPuzzle ? best.update(result) : best.updateGoadRecord(result))) {
        // The batch is still open here, so the write falls in the same batch as the refresh.
        saveToFile(mode);
    }
}

void AchivementManager::saveToFile(GameModes mode) const {
    if (mode == GAME_MODE_PUZZLE) {
        GameConfig::setPuzzleAchivement(toText(puzzleRecords_));
    } else {
        // Every mode but Puzzle ends up here, so the caller must rule out the others, as save
        // does.
        GameConfig::setClassicalAchivement(toText(classicRecords_));
    }
}

const AchivementManager::Records& AchivementManager::recordsOf(GameModes mode) const {
    // Static, because the function returns a reference that must stay valid after the call.
    static const Records kNone;
    switch (mode) {
        case GAME_MODE_PUZZLE: return puzzleRecords_;
        case GAME_MODE_CLASSIC: return classicRecords_;
        default: return kNone;
    }
}

Record AchivementManager::recordOf(GameModes mode, int level) const {
    const Records& records = recordsOf(mode);
    const auto entry = records.find(level);
    // A level without a record reads as a default one. It is looked up with find, so that asking
    // adds no entry to the list.
    return entry == records.end() ? Record{} : entry->second;
}

} // namespace drova

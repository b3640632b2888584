/*
 * Keeps the ranked list of Arcade runs in memory and mirrors it in the settings as one line of
 * JSON. A save may first reload the list, then places the run by score, trims the list and writes
 * it back whole. Parsing does not sort, so the ranking rests on the stored order being best first.
 */
#include "services/ArcadeAchivementManager.h"

#include <json/value.h>
#include <algorithm>

#include "engine/Engine.h"
#include "services/GameConfig.h"
#include "services/JsonDocument.h"

namespace drova {

ArcadeAchivementManager& ArcadeAchivementManager::sharedArcadeAchivementManager() {
    return Shared<ArcadeAchivementManager>::get();
}

void ArcadeAchivementManager::purgeArcadeAchivementManager() {
    Shared<ArcadeAchivementManager>::purge();
}

std::vector<ArcadeRecord> ArcadeAchivementManager::parseRecords(std::string_view text) {
    const JsonDocument document(text, GameConfig::kArcadeRecordsKey);
    std::vector<ArcadeRecord> records;
    for (const JsonField& entry : document.root().objects()) {
        records.push_back(ArcadeRecord::make(entry["level"].asInt(), entry["score"].asUnsigned()));
    }
    return records;
}

void ArcadeAchivementManager::init() {
    const std::string text = GameConfig::getArcadeAchivement();
    // Nothing stored yet gives a full table of level 1, score 0 entries, so even a run that scores
    // 0 finds a place.
    records_ = text.empty() ? std::vector(kPlaces, ArcadeRecord::make(1, 0)) : parseRecords(text);
}

void ArcadeAchivementManager::save(const ArcadeRecord& run) {
    const Store::Batch batch(store());
    // The reload has to come before the search, because it replaces the whole list and would drop
    // a run already inserted.
    if (batch.refresh(GameConfig::kArcadeRecordsKey)) {
        init();
    }
    const auto place =
        std::ranges::find_if(records_, [&](const ArcadeRecord& held) { return held.score <= run.score; });
    if (place != records_.end() || records_.empty()) {
        records_.insert(place, run);
    }
    if (std::ssize(records_) > kPlaces) {
        records_.erase(records_.begin() + kPlaces);
    }
    saveToFile();
}

void ArcadeAchivementManager::saveToFile() const {
    Json::Value list(Json::arrayValue);
    for (const ArcadeRecord& record : records_) {
        Json::Value& entry = list.append(Json::objectValue);
        entry["level"] = record.level;
        entry["score"] = record.score;
    }
    const std::string text = toJsonLine(list);
    logDebug("arcade achivement:%s", text.c_str());
    GameConfig::setArcadeAchivement(text);
}

} // namespace drova

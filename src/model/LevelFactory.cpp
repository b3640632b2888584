/*
 * Turns a level file into a Level. createLevel finds the file for a mode and number and hands its
 * bytes to parse, which checks that the root is an object and then lets one reader after another
 * fill the same level. The readers share no other state and fill different fields, so their order
 * is free. Within a list the entries keep the order of the file, which the odds depend on.
 */
#include "model/LevelFactory.h"

#include <algorithm>
#include <limits>

#include "engine/Engine.h"
#include "services/JsonDocument.h"

namespace drova {

namespace {

/// A level file that is larger is refused unread. The largest holds 1.2 KB.
constexpr std::size_t kMostLevelBytes = 64 << 10;

/// A target, a limit or a goal may be set out of reach on purpose.
constexpr IntRange kAnyHeight{JsonField::kModest.min, std::numeric_limits<int>::max()};

// Null stands for a mode without level files. createLevel must test for it before the folder goes
// into the file name.
const char* folderOf(GameModes mode) {
    switch (mode) {
        case GAME_MODE_PUZZLE: return "puzzle";
        case GAME_MODE_CLASSIC: return "classic";
        case GAME_MODE_ARCADE: return "arcade";
        default: return nullptr;
    }
}

Point pointOf(JsonField entry) {
    return at(entry["x"].asInt(), entry["y"].asInt());
}

// Just the count may run up to the largest int; the type is read with asInt's default range.
TypeNums goalOf(JsonField entry) {
    return {entry["type"].asInt(), entry["nums"].asInt(kAnyHeight)};
}

// Logs as well as tests, so a caller can drop the entry without a message of its own.
bool hasText(JsonField entry, const std::string& key) {
    const bool isThere = entry[key].isText();
    if (!isThere) {
        entry.complain("an entry lacks its " + key);
    }
    return isThere;
}

// Entries without a name are dropped with a complaint, and the rest keep their order.
std::vector<JsonField> namedEntries(JsonField list) {
    std::vector<JsonField> entries = list.objects();
    std::erase_if(entries, [](JsonField entry) { return !hasText(entry, "name"); });
    return entries;
}

void readTextures(JsonField file, Level& level) {
    for (JsonField entry : namedEntries(file["textures"])) {
        level.addTextures(entry["name"].asText());
    }
    for (JsonField entry : namedEntries(file["shootertextures"])) {
        level.addShooterTextures(entry["name"].asText());
        logDebug("LevelFactory texture:%s", level.getShooterTextures().back().c_str());
    }
}

void readScenery(JsonField file, Level& level) {
    for (JsonField entry : namedEntries(file["npc"])) {
        // An npc needs this second text besides its name. Without it that one entry is skipped and
        // the loop goes on.
        if (hasText(entry, "beCoveredPathName")) {
            level.addMapNPC({
                .z = entry["z"].asInt(),
                .npcUp = entry["npc_up"].asInt(),
                .npcDown = entry["npc_down"].asInt(),
                .angle = entry["angle"].asInt(),
                .beCoveredPathName = entry["beCoveredPathName"].asText(),
                .name = entry["name"].asText(),
                .position = pointOf(entry),
            });
        }
    }
    for (JsonField entry : namedEntries(file["widget"])) {
        level.addMapWidget({
            .angle = entry["angle"].asFloat(),
            .flipX = entry["flipX"].asInt(),
            .name = entry["name"].asText(),
            .position = pointOf(entry),
        });
    }
}

// File order matters for the bases, because the first one is where the gun starts.
void readPlaces(JsonField file, Level& level) {
    for (JsonField entry : file["shooter"].objects()) {
        level.addShooter(pointOf(entry));
    }
    for (JsonField entry : file["star"].objects()) {
        level.addStarsPoint(pointOf(entry));
    }
}

/// Lays the entries' percents end to end from 1, and hands each entry over with its range.
void forEachRange(JsonField list, auto addRange) {
    // The end of the last range handed out. Percents of 30, 0 and 50 give 1 to 30 and 31 to 80;
    // the 0 takes no range at all.
    int total = 0;
    for (JsonField entry : list.objects()) {
        if (const int percent = entry["percent"].asInt(); percent != 0) {
            addRange(entry, total + 1, total + percent);
            // The clamp keeps a long list from driving the sum towards overflow.
            total = std::clamp(total + percent, JsonField::kModest.min, JsonField::kModest.max);
        }
    }
}

void readOdds(JsonField file, Level& level) {
    forEachRange(file["props"], [&](JsonField entry, int start, int end) {
        // The enum has int as its fixed underlying type, so a number that names no kind passes
        // through unchanged. The same holds for the skills below.
        level.addBubbleProbability(BubbleProbability::make(BubbleTypes{entry["type"].asInt()}, start, end));
    });
    forEachRange(file["skills"], [&](JsonField entry, int start, int end) {
        level.addSkillProbability(
            SkillProbability::make(BubbleSkills{entry["skill_type"].asInt()}, start, end));
    });
}

// Score, time limit and shot limit are read with the wide range; speed, reverse and normal time
// keep the default one.
void readRules(JsonField file, Level& level) {
    level.setPathId(file["path_id"].asName());
    level.setSpeed(file["speed"].asInt());
    level.setReverse(file["reverse"].asInt());
    level.setLevelScore(file["level_score"].asInt(kAnyHeight));
    level.setNormalTime(file["normal_time"].asInt());
    level.setMaxTime(file["max_time"].asInt(kAnyHeight));
    level.setMaxShoots(file["max_shoots"].asInt(kAnyHeight));
}

void readGoals(JsonField file, Level& level) {
    level.setCombGoal(file["comb_goal"].asInt());
    for (JsonField entry : file["chain_goals"].objects()) {
        level.addChainGoals(goalOf(entry));
    }
    for (JsonField entry : file["bubble_goals"].objects()) {
        level.addBubbleGoals(goalOf(entry));
    }
}

} // namespace

Level LevelFactory::createLevel(GameModes mode, int level) {
    const char* folder = folderOf(mode);
    if (!folder) {
        return {};
    }
    // Level 12 of the puzzle mode is read from "level/puzzle/12.txt".
    const std::string name = formatText("level/%s/%d.txt", folder, level);
    const std::optional<std::string> bytes = files().read(name, kMostLevelBytes);
    return bytes ? parse(*bytes, name) : Level{};
}

Level LevelFactory::parse(std::string_view bytes, std::string_view source) {
    const JsonDocument document(bytes, source);
    const JsonField file = document.root();
    Level level;
    if (!file.isObject()) {
        document.complain("not a level");
        return level;
    }
    logDebug("read task file begin...");
    // Set once the root has proved to be an object, so that a refused file leaves the source
    // empty. The level keeps its own copy of the text.
    level.setSource(source);
    level.setId(file["id"].asInt());
    readTextures(file, level);
    readScenery(file, level);
    readPlaces(file, level);
    readOdds(file, level);
    readRules(file, level);
    readGoals(file, level);
    logDebug("read task file end");
    return level;
}

} // namespace drova

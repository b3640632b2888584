/*
 * Writes a shortened copy of each packaged level file, for three modes, under the same relative
 * path in another folder. Limits are only ever lowered, while goals, speed and skill shares are
 * overwritten.
 */
#include "stress/ShortLevels.h"

#include <json/reader.h>
#include <json/value.h>

#include <fstream>

#include "bot/Dice.h"
#include "desktop/Folders.h"
#include "services/JsonDocument.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

void cutDown(Json::Value& level, const char* key, int most) {
    // A level without the key stays without it, and a smaller value is kept: with a most of 200,
    // 5000 becomes 200 and 90 stays 90.
    if (level.isMember(key)) {
        level[key] = std::min(level[key].asInt(), most);
    }
}

void shorten(Json::Value& level, bool hasGoals) {
    // Seeding by the level's own id ties its changes to that level, whatever order the folder is
    // read in.
    bot::Dice dice(level["id"].asInt());
    if (hasGoals) {
        cutDown(level, "comb_goal", dice.from(0, 1));
        level.removeMember("chain_goals");
        for (Json::Value& goal : level["bubble_goals"]) {
            goal["nums"] = dice.from(1, 4);
        }
    } else {
        cutDown(level, "level_score", dice.from(30, 400));
    }
    if (dice.oneIn(3)) {
        level["speed"] = dice.from(4, 20);
    }
    if (dice.oneIn(3)) {
        cutDown(level, "max_time", dice.from(5, 30));
        cutDown(level, "max_shoots", dice.from(3, 30));
    }
    if (dice.oneIn(2)) {
        for (Json::Value& skill : level["skills"]) {
            // The shares are equal and rounded down, so three skills get 33 each, 99 in all.
            skill["percent"] = 100 / level["skills"].size();
        }
    }
}

} // namespace

void writeShortLevels(const fs::path& assetFolder) {
    for (const std::string mode : {"classic", "puzzle", "arcade"}) {
        const fs::path folder = fs::path("level") / mode;
        fs::create_directories(assetFolder / folder);
        for (const fs::directory_entry& file : fs::directory_iterator(packagedFolder() / folder)) {
            Json::Value level;
            std::ifstream(file.path()) >> level;
            shorten(level, mode == "classic");
            std::ofstream(assetFolder / folder / file.path().filename()) << toJsonLine(level);
        }
    }
}

} // namespace drova::stress

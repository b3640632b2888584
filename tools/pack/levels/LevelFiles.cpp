/*
 * Writes the JSON text of path files and level files, and names them and their backgrounds.
 * levelFileText sets the single values first, then hands the same JSON object to addMap, addOdds
 * and addGoal, which append to its lists. A list comes into being with its first item, so one
 * without items is absent from the file. No rule is checked here: the level jobs do that before
 * they ask for the text.
 */
#include "pack/levels/LevelFiles.h"

#include <json/json.h>

namespace drova::pack {
namespace {

std::string compact(const Json::Value& value) {
    Json::StreamWriterBuilder style;
    style["indentation"] = "";
    return Json::writeString(style, value) + '\n';
}

// Indices count from 0 but names from 1, so index 0 gives "path1". The path file and the covers in
// a level file both use this, which keeps their names equal.
std::string pathType(int path) {
    return "path" + std::to_string(path + 1);
}

Json::Value twoNumbers(const char* firstKey, int first, const char* secondKey, int second) {
    Json::Value value;
    value[firstKey] = first;
    value[secondKey] = second;
    return value;
}

// The game places a picture by its top-left corner, and halves its size in whole numbers.
Json::Value topLeft(Point centre, Point size = {}) {
    // Each number is cut to a whole one before the subtraction: centre 100.9 and size 75 give x =
    // 100 - 37 = 63 and y = 100 + 37 = 137. Y grows upwards, so the top edge is the larger y.
    return twoNumbers("x", static_cast<int>(centre.x) - static_cast<int>(size.x) / 2, "y",
                      static_cast<int>(centre.y) + static_cast<int>(size.y) / 2);
}

Json::Value placed(const Ornament& ornament) {
    Json::Value value = topLeft(ornament.centre, ornament.size);
    value["name"] = ornament.frame;
    value["angle"] = ornament.angle;
    return value;
}

void addMap(const Map& map, Json::Value& file) {
    file["path_id"] = map.name;
    for (const Point base : map.bases) {
        file["shooter"].append(topLeft(base, kGunSize));
    }
    for (const Point star : map.stars) {
        file["star"].append(topLeft(star, kStarSize));
    }
    for (const Cover& cover : map.covers) {
        // append returns the stored element, so the lines below extend it in place.
        Json::Value& scenery = file["npc"].append(placed(cover));
        scenery["beCoveredPathName"] = pathType(cover.path);
        scenery["npc_down"] = cover.lowest;
        scenery["npc_up"] = cover.highest;
    }
    for (const Ornament& widget : map.widgets) {
        file["widget"].append(placed(widget));
    }
}

void addOdds(const LevelRow& row, Json::Value& file) {
    // The shares must add up to exactly 100: a roll that falls in none gives colour a, in the level or not.
    const int count = static_cast<int>(row.colours.size());
    for (int i = 0; i < count; ++i) {
        // Each share is the difference of two running totals that are rounded down, and the last
        // total is exactly 100. Three colours give totals of 33, 66 and 100, so shares of 33, 33
        // and 34.
        const int percent = 100 * (i + 1) / count - 100 * i / count;
        file["props"].append(twoNumbers("type", row.colours[i], "percent", percent));
    }
    for (const SkillOdds& odds : row.skills) {
        file["skills"].append(
            twoNumbers("skill_type", static_cast<int>(odds.skill), "percent", odds.percent));
    }
}

void addGoal(const Goal& goal, Json::Value& file) {
    // The combo goal is a single value, so a second one would overwrite the first.
    if (goal.kind == Goal::Kind::Combo) {
        file["comb_goal"] = goal.amount;
    } else {
        const char* list = goal.kind == Goal::Kind::Link ? "chain_goals" : "bubble_goals";
        file[list].append(twoNumbers("type", goal.type, "nums", goal.amount));
    }
}

} // namespace

std::string pathFileName(const std::string& map) {
    return "paths/" + map + ".json";
}

std::string pathFileText(const Map& map) {
    Json::Value file;
    for (int path = 0; path < std::ssize(map.paths); ++path) {
        Json::Value& entry = file["paths"][path];
        entry["path_type"] = pathType(path);
        for (const Point control : map.paths[path].controls) {
            entry["path"].append(topLeft(control));
        }
    }
    return compact(file);
}

std::string levelFileName(Mode mode, int level) {
    return "level/" + nameOf(mode) + "/" + std::to_string(level) + ".txt";
}

std::string levelFileText(Mode mode, const LevelRow& row, const Map& map) {
    Json::Value file;
    file["id"] = row.level;
    file["textures"][0]["name"] = backgroundOf(mode, row);
    file["speed"] = row.speed;
    file["level_score"] = row.target;
    file["normal_time"] = row.normalTime;
    file["max_time"] = row.maxTime;
    file["max_shoots"] = row.maxShots;
    addMap(map, file);
    addOdds(row, file);
    for (const Goal& goal : row.goals) {
        addGoal(goal, file);
    }
    return compact(file);
}

std::string plainBackground(const std::string& ground) {
    return "backgrounds/" + ground;
}

std::string backgroundOf(Mode mode, const LevelRow& row) {
    // The background jobs name their pictures with this function too, so a level and its picture
    // cannot drift apart.
    return plainBackground(mode == Mode::Arcade ? row.ground + "_" + row.map : row.ground);
}

} // namespace drova::pack

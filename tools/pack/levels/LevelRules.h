#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

#include "pack/levels/LevelTable.h"

namespace drova::pack {

constexpr int kFastestSpeed = 25;
constexpr int kSlowestSpeed = 70;
constexpr int kShortestLink = 2;

// What a row may name.
struct LevelStock {
    std::map<std::string, int> pathsOfMap;
    std::set<std::string> grounds;
};

// How many levels the game offers in the mode.
int levelCount(Mode mode);

// Every rule of docs/levels.md that a row breaks, each as a sentence that names the level.
std::vector<std::string> levelFaults(const LevelTable& table, const LevelStock& stock);

} // namespace drova::pack

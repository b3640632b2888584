#pragma once

#include <string>

#include "pack/levels/LevelTable.h"
#include "pack/levels/Map.h"

namespace drova::pack {

// The files that the game reads, made from a map and a row: where each goes among the assets, and its text.

std::string pathFileName(const std::string& map);
std::string pathFileText(const Map& map);

std::string levelFileName(Mode mode, int level);
std::string levelFileText(Mode mode, const LevelRow& row, const Map& map);

// A level's background, as its file names it. The game reads the map index from the thirteenth character,
// which is the digit that a ground's name begins with.
std::string plainBackground(const std::string& ground);
// Arcade draws no track lines, so it has a picture of its own for each map on each ground that it uses.
std::string backgroundOf(Mode mode, const LevelRow& row);

} // namespace drova::pack

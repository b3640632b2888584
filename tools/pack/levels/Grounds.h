#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Colour.h"
#include "pack/Studio.h"
#include "pack/levels/Map.h"

namespace drova::pack {

// The colours of a track, from the middle outwards.
struct Groove {
    Colour floor;
    Colour wall;
    Colour rim;
};

// One of the backdrops that levels are played on, with the groove that suits it.
struct Ground {
    std::string name;
    Groove groove;
    Artwork artwork;
};

std::filesystem::path groundList(const std::filesystem::path& content);
std::vector<Ground> readGrounds(const Studio& studio);

// "level/pc.json": the colours of the track lines that Classic and Puzzle draw.
std::string colourTableText(const std::vector<Ground>& grounds);

// A copy of the ground with the map's tracks cut into it.
Picture withGrooves(const Picture& ground, const Groove& groove, const Map& map);

} // namespace drova::pack

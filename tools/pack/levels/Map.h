#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "pack/levels/Point.h"

namespace drova::pack {

constexpr double kMarbleRadius = 24;
// The first path points lie under the entrance, or behind it in Arcade, and may be off screen.
constexpr int kEntrancePoints = 24;

// The sizes of pictures that a level file places by their top-left corner.
constexpr Point kGunSize{140, 140};
constexpr Point kStarSize{96, 96}; // "large_star.png", which a pick-up is made from.

struct MapPath {
    Line controls; // What the path file holds.
    Line points;   // The path points that the game makes of them; a path index counts these.
};

// A picture that lies on the map: a widget as it is, scenery as part of a Cover.
struct Ornament {
    std::string frame;
    Point size;
    Point centre;
    int angle = 0; // Degrees, clockwise, as the game turns a sprite.
};

// Scenery, and the stretch of one path that runs beneath it.
struct Cover : Ornament {
    int path = 0; // 0 for path1.
    int lowest = 0;
    int highest = 0;
    bool isBridge = false;

    bool hides(int onPath, int index) const { return onPath == path && lowest <= index && index <= highest; }
};

// The part of a level that many levels share: where the marbles roll, where the gun stands, where the
// stars come to rest, and what is built over and beside the track. Every place is a centre.
struct Map {
    std::string name;
    std::vector<MapPath> paths;
    Line bases;
    Line stars;
    std::vector<Cover> covers;
    std::vector<Ornament> widgets;

    // Whether a marble at that place is under scenery.
    bool hides(int path, int index) const;
};

// The sizes of the scenery and widget pictures, by frame name.
using PictureSizes = std::map<std::string, Point>;

// Throws SourceError when the text makes no sense. Whether the map is a good one is for MapRules.
Map parseMap(const std::filesystem::path& file, const std::string& text, const PictureSizes& pictures);

} // namespace drova::pack

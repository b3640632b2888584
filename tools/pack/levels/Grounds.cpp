#include "pack/levels/Grounds.h"

#include <json/json.h>

#include <algorithm>
#include <array>

#include "pack/Job.h"
#include "pack/Recipe.h"

namespace drova::pack {
namespace {

constexpr int kColourTableSize = 16;
// The entry of the colour table that the game takes for map index 1, 2, ...
constexpr std::array kEntryOfMapIndex{2, 8, 12, 15, 4};
// The game's lines 1 to 9 are wide and overlap, so each shows only a strip, about this far from the middle.
// Line 10 is the rim.
constexpr std::array kStripOffsets{2.0, 3.0, 4.0, 5.0, 7.0, 9.0, 10.5, 12.0, 15.0};
constexpr int kWideLine = 8;
// A rim made of lines has no shading and swells in tight bends, so it is duller than a painted one.
constexpr double kLineRimShade = 0.3;

constexpr double kWallTop = 16.5;
constexpr double kRimTop = 20;
constexpr Colour kBlack{0, 0, 0};
constexpr Colour kWhite{1, 1, 1};

// The section is round, like the marbles.
Colour wallAt(const Groove& groove, double offset) {
    return mix(groove.floor, groove.wall, std::pow(offset / kWallTop, 2));
}

std::string colourText(Colour colour) {
    return formatNumber(colour.r) + "," + formatNumber(colour.g) + "," + formatNumber(colour.b) + ",1";
}

Json::Value colourSet(const Groove& groove) {
    Json::Value set;
    set["pathM"] = colourText(groove.floor);
    for (const std::string side : {"pathL", "pathR"}) {
        for (std::size_t line = 0; line < kStripOffsets.size(); ++line) {
            set[side + std::to_string(line + 1)] = colourText(wallAt(groove, kStripOffsets[line]));
        }
        set[side + "10"] = colourText(mix(groove.rim, groove.wall, kLineRimShade));
    }
    set["linewidth"] = kWideLine;
    return set;
}

std::size_t mapIndexOf(const std::string& ground) {
    return static_cast<std::size_t>(ground.front() - '0');
}

// All the tracks at once, so that crossings merge. `shift` moves the stroke away from the light.
void strokeTracks(cairo_t* pen, const Map& map, double halfWidth, Colour colour, double alpha = 1,
                  double shift = 0) {
    constexpr std::size_t kStride = 3;
    for (const MapPath& path : map.paths) {
        cairo_new_sub_path(pen);
        for (std::size_t i = kEntrancePoints; i < path.points.size(); i += kStride) {
            cairo_line_to(pen, path.points[i].x + shift, kFieldHeight - path.points[i].y + shift);
        }
    }
    cairo_set_source_rgba(pen, colour.r, colour.g, colour.b, alpha);
    cairo_set_line_width(pen, 2 * halfWidth);
    cairo_stroke(pen);
}

void paintRim(cairo_t* pen, const Groove& groove, const Map& map) {
    for (const double spread : {7.0, 5.0, 3.0, 1.5}) {
        strokeTracks(pen, map, kRimTop + spread, kBlack, 0.11, 1.5);
    }
    strokeTracks(pen, map, kRimTop + 0.5, mix(groove.rim, kBlack, 0.55), 1, 0.5);
    strokeTracks(pen, map, kRimTop, mix(groove.rim, kWhite, 0.25), 1, -0.5);
    strokeTracks(pen, map, kRimTop - 0.8, groove.rim, 1, 0.2);
}

// The near wall is in shadow, so the dark of the floor leans towards the light.
void paintChannel(cairo_t* pen, const Groove& groove, const Map& map) {
    constexpr double kStep = 1.5;
    constexpr double kLean = 0.35;
    for (double offset = kWallTop; offset > kStep; offset -= kStep) {
        strokeTracks(pen, map, offset, wallAt(groove, offset), 1, (offset - kWallTop) * kLean);
    }
}

} // namespace

std::filesystem::path groundList(const std::filesystem::path& content) {
    return content / "grounds/grounds.list";
}

std::vector<Ground> readGrounds(const Studio& studio) {
    const Recipe list(studio, groundList(studio.content()));
    std::vector<Ground> grounds;
    for (const Recipe::Entry& entry : list.entries()) {
        if (mapIndexOf(entry.name) != grounds.size() + 1 || grounds.size() == kEntryOfMapIndex.size()) {
            throw SourceError(entry.file, entry.name + ": the grounds' names begin with 1 to 5, in order");
        }
        const Values& colours = entry.parameters;
        try {
            grounds.push_back({entry.name,
                               {colours.colour("floor"), colours.colour("wall"), colours.colour("rim")},
                               entry.prepare(studio)});
        } catch (const std::invalid_argument& error) {
            throw SourceError(entry.file, entry.name + ": " + error.what());
        }
        grounds.back().artwork.inputs.push_back(entry.file);
    }
    return grounds;
}

std::string colourTableText(const std::vector<Ground>& grounds) {
    Json::Value table;
    for (int entry = 0; entry < kColourTableSize; ++entry) {
        table["bgs"][entry] = colourSet(grounds.at(0).groove);
    }
    for (const Ground& ground : grounds) {
        table["bgs"][kEntryOfMapIndex.at(mapIndexOf(ground.name) - 1)] = colourSet(ground.groove);
    }
    return table.toStyledString();
}

Picture withGrooves(const Picture& ground, const Groove& groove, const Map& map) {
    Picture picture(ground.width(), ground.height());
    picture.draw(ground);
    const Picture::Context pen = picture.context();
    cairo_set_line_cap(pen.get(), CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(pen.get(), CAIRO_LINE_JOIN_ROUND);
    paintRim(pen.get(), groove, map);
    paintChannel(pen.get(), groove, map);
    return picture;
}

} // namespace drova::pack

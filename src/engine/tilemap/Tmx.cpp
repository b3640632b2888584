/*
 * Turns the bytes of a TMX file into a Tmx, or into nothing at the first part that does not fit.
 * parseTmx checks the tileset and the grid before it reads any layer, because the layers are held
 * to the grid's cell count. Code that draws the map relies on these checks and does not repeat
 * them.
 */
#include "engine/tilemap/Tmx.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

namespace drova {

namespace {

/// No count or length in a sound map comes near this, and the product of two still fits an int.
constexpr int kLargestMeasure = 16384;

// A missing attribute reads as 0, so a least value of 1 also demands that the attribute is there.
bool within(int least, std::initializer_list<int> measures) {
    return std::ranges::all_of(measures,
                               [=](int value) { return value >= least && value <= kLargestMeasure; });
}

std::optional<Tmx::Tileset> parseTileset(pugi::xml_node node) {
    Tmx::Tileset set{
        .firstGid = node.attribute("firstgid").as_uint(),
        .tileWidth = node.attribute("tilewidth").as_int(),
        .tileHeight = node.attribute("tileheight").as_int(),
        .margin = node.attribute("margin").as_int(),
        .spacing = node.attribute("spacing").as_int(),
        .columns = node.attribute("columns").as_int(),
        .tileCount = node.attribute("tilecount").as_int(),
        .image = node.child("image").attribute("source").as_string(),
    };
    // A first number above 0 keeps 0 free for no tile, and at least one column keeps
    // TileLayer::sourceOf from dividing by zero. A tileset kept in a file of its own has no image
    // here and is refused.
    const bool sound = set.firstGid > 0 && !set.image.empty() && within(0, {set.margin, set.spacing}) &&
                       within(1, {set.tileWidth, set.tileHeight, set.columns, set.tileCount});
    return sound ? std::optional(std::move(set)) : std::nullopt;
}

// Reads a number, then skips any run of separators, so line ends and a trailing comma do no harm:
// "1,2,\n0" gives 1, 2 and 0. A letter, a minus sign or a number too large for a Gid refuses the
// whole text.
std::optional<std::vector<Gid>> parseCsv(std::string_view text) {
    constexpr std::string_view kSeparators = ", \t\r\n";
    std::vector<Gid> gids;
    for (auto next = text.find_first_not_of(kSeparators); next != text.npos;) {
        Gid gid = 0;
        const auto [end, error] = std::from_chars(text.data() + next, text.data() + text.size(), gid);
        if (error != std::errc{}) {
            return std::nullopt;
        }
        gids.push_back(gid);
        next = text.find_first_not_of(kSeparators, static_cast<std::size_t>(end - text.data()));
    }
    return gids;
}

std::optional<Tmx::Layer> parseLayer(pugi::xml_node node, int cells) {
    const pugi::xml_node data = node.child("data");
    if (std::string_view(data.attribute("encoding").as_string()) != "csv") {
        return std::nullopt;
    }
    auto gids = parseCsv(data.child_value());
    // TileLayer indexes the numbers by row and column without looking at their count, so it must
    // match the grid exactly.
    if (!gids || std::ssize(*gids) != cells) {
        return std::nullopt;
    }
    return Tmx::Layer{node.attribute("name").as_string(), std::move(*gids)};
}

} // namespace

std::optional<Tmx> parseTmx(std::string_view bytes) {
    pugi::xml_document document;
    if (!document.load_buffer(bytes.data(), bytes.size())) {
        return std::nullopt;
    }
    const pugi::xml_node root = document.child("map");
    Tmx map{
        .columns = root.attribute("width").as_int(),
        .rows = root.attribute("height").as_int(),
        .tileWidth = root.attribute("tilewidth").as_int(),
        .tileHeight = root.attribute("tileheight").as_int(),
    };
    auto tileset = parseTileset(root.child("tileset"));
    if (!tileset || std::string_view(root.attribute("orientation").as_string()) != "orthogonal" ||
        !within(1, {map.columns, map.rows, map.tileWidth, map.tileHeight})) {
        return std::nullopt;
    }
    map.tileset = std::move(*tileset);
    for (const pugi::xml_node node : root.children("layer")) {
        // The grid was checked above, so this product is at most 16384 * 16384 = 268435456. One
        // bad layer refuses the map, while a map without layers passes.
        auto layer = parseLayer(node, map.columns * map.rows);
        if (!layer) {
            return std::nullopt;
        }
        map.layers.push_back(std::move(*layer));
    }
    return map;
}

} // namespace drova

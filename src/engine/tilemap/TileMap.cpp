/*
 * Builds a node from a parsed TMX file: one TileLayer child for each layer of the file, in file
 * order, all sharing one tileset texture. Nothing is set or added until the parse succeeds, so a
 * failed load leaves the map empty.
 */
#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace drova {

namespace {

/// A tile map that is larger is refused unread. The largest holds 6 KB.
constexpr std::size_t kMostTileMapBytes = 1 << 20;

} // namespace

std::shared_ptr<TileMap> TileMap::create(std::string_view file) {
    auto map = std::make_shared<TileMap>();
    map->initWithTmxFile(file);
    return map;
}

// Of several layers with one name, the first in the file wins.
TileLayer* TileMap::getLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::getName);
    return found == layers_.end() ? nullptr : *found;
}

bool TileMap::initWithTmxFile(std::string_view file) {
    const auto map = files().parse(file, kMostTileMapBytes, parseTmx, "not a readable tile map");
    if (!map) {
        return false;
    }
    tileSize_ = {static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight)};
    setContentSize({map->columns * tileSize_.width, map->rows * tileSize_.height});

    const auto texture = textureCache().load(besideFile(file, map->tileset.image));
    for (const Tmx::Layer& layer : map->layers) {
        // The children own the layers. These pointers only borrow them and hold while the layers
        // stay attached.
        layers_.push_back(&addChild(std::make_shared<TileLayer>(*map, layer, texture)));
    }
    return true;
}

} // namespace drova

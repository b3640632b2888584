#include "engine/tilemap/TileMap.h"

#include <algorithm>
#include <filesystem>

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace drova {

std::shared_ptr<TileMap> TileMap::create(std::string_view file) {
    auto map = std::make_shared<TileMap>();
    map->initWithTmxFile(file);
    return map;
}

TileLayer* TileMap::getLayer(std::string_view name) const {
    const auto found = std::ranges::find(layers_, name, &TileLayer::getName);
    return found == layers_.end() ? nullptr : *found;
}

bool TileMap::initWithTmxFile(std::string_view file) {
    const auto bytes = files().read(file);
    if (!bytes) {
        return false;
    }
    const auto map = parseTmx(*bytes);
    if (!map) {
        reportMissing(file, "not a readable tile map");
        return false;
    }
    tileSize_ = {static_cast<float>(map->tileWidth), static_cast<float>(map->tileHeight)};
    setContentSize({map->columns * tileSize_.width, map->rows * tileSize_.height});

    const auto picture = std::filesystem::path(file).parent_path() / map->tileset.image;
    const auto texture = textureCache().load(picture.string());
    for (const Tmx::Layer& layer : map->layers) {
        layers_.push_back(&addChild(std::make_shared<TileLayer>(*map, layer, texture)));
    }
    return true;
}

} // namespace drova

/*
 * Loads a tile map from a TMX file and switches off texture smoothing layer by layer, giving null
 * when loading fails.
 */
#include "arcade/ArcadeMap.h"

namespace drova {

std::shared_ptr<ArcadeMap> ArcadeMap::gameMapWithTMXFile(std::string_view file) {
    auto map = std::make_shared<ArcadeMap>();
    if (!map->initWithTmxFile(file)) {
        return nullptr;
    }
    map->extraInit();
    return map;
}

void ArcadeMap::enableAnitiAliasForEachLayer() {
    for (TileLayer* layer : layers()) {
        layer->getTexture().setSmooth(false);
    }
}

} // namespace drova

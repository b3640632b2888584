#pragma once

#include <memory>
#include <string_view>

#include "engine/core/NameMap.h"
#include "engine/draw/Texture.h"

namespace drova {

class Files;
class Renderer;

/// The pictures in memory, by file name.
class TextureCache {
public:
    TextureCache(Renderer& renderer, const Files& files) : renderer_(renderer), files_(files) {}

    /// Never null: a missing or damaged file is reported and gives an empty texture.
    std::shared_ptr<Texture> load(std::string_view file);

    /// Null, and nothing reported, when the file does not decode.
    std::shared_ptr<Texture> tryLoad(std::string_view file);

    void remove(std::string_view file);
    void removeUnused();

private:
    std::shared_ptr<Texture> decode(std::string_view file) const;
    std::shared_ptr<Texture> measure(std::string_view file) const;

    Renderer& renderer_;
    const Files& files_;
    NameMap<std::shared_ptr<Texture>> textures_;
};

} // namespace drova

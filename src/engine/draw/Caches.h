#pragma once

#include <memory>
#include <string_view>

#include "engine/draw/SpriteFrame.h"

namespace drova {

class Files;
class Renderer;

/// The pictures in memory, by file name.
class TextureCache {
public:
    TextureCache(Renderer& renderer, const Files& files);

    /// Never null: a missing or damaged file is reported and gives an empty texture.
    std::shared_ptr<Texture> load(std::string_view file);

    /// Null, and nothing reported, when the file does not decode.
    std::shared_ptr<Texture> tryLoad(std::string_view file);

    void remove(std::string_view file);
    void removeUnused();
};

/// The frames of the registered sheets, by name. The sheet registered last wins a name.
class FrameCache {
public:
    FrameCache(TextureCache& textures, const Files& files);

    void addSheet(std::string_view frameList, std::string_view textureFile);

    /// Takes the texture that the frame list names, from the list's own folder.
    void addSheet(std::string_view frameList);

    /// Never null: an unknown name is reported and gives an empty frame.
    FramePtr get(std::string_view name);

    bool contains(std::string_view name) const;
    void remove(std::string_view name);
    void removeUnused();
};

/// Animations that are built once and run many times.
class AnimationCache {
public:
    void add(std::string_view name, AnimationPtr animation);

    /// Never null: an unknown name is reported and gives an animation without frames.
    AnimationPtr get(std::string_view name) const;
};

} // namespace drova

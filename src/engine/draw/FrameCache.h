#pragma once

#include <string_view>

#include "engine/core/NameMap.h"
#include "engine/draw/FrameList.h"
#include "engine/draw/SpriteFrame.h"

namespace drova {

class Files;
class TextureCache;

/// The frames of the registered sheets, by name. The sheet registered last wins a name.
class FrameCache {
public:
    FrameCache(TextureCache& textures, const Files& files) : textures_(textures), files_(files) {}

    void addSheet(std::string_view frameList, std::string_view textureFile);

    /// Takes the texture that the frame list names, from the list's own folder.
    void addSheet(std::string_view frameList);

    /// Never null: an unknown name is reported and gives an empty frame.
    FramePtr get(std::string_view name);

    bool contains(std::string_view name) const { return frames_.contains(name); }
    void remove(std::string_view name);
    void removeUnused();

private:
    const FrameList* findList(std::string_view file);

    TextureCache& textures_;
    const Files& files_;
    NameMap<FramePtr> frames_;
    NameMap<FrameList> lists_; ///< Kept, since every screen registers its sheets again.
};

} // namespace drova

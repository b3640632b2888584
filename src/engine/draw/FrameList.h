#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace drova {

/// Where the frames of a sheet lie in its picture.
struct FrameList {
    struct Entry {
        std::string name;
        Rect rect;
    };

    /// Nothing unless the bytes are a property list with a dictionary of frames. A frame whose box cannot
    /// be read is left out.
    static std::optional<FrameList> parse(std::string_view bytes);

    std::string textureFile;
    std::vector<Entry> frames;
};

} // namespace drova

#pragma once

#include <vector>

#include "engine/core/Geometry.h"

namespace drova {

/// Pixels in memory, row after row from the top. The colours are not multiplied by their alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

} // namespace drova

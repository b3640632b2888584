/*
 * Holds a picture as plain RGBA pixels that other code fills, tests and reads.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/Geometry.h"

namespace drova {

/// Pixels in memory, row after row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    /// All white.
    static Image blank(int width, int height) {
        return {width, height, std::vector<Color>(static_cast<std::size_t>(width) * height)};
    }

    // In a picture 4 wide, x = 1 and y = 2 give index 9.
    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Size size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    int bytesPerRow() const { return width * static_cast<int>(sizeof(Color)); }

    // True for a picture without pixels too.
    bool isOpaque() const {
        return std::ranges::all_of(pixels, [](Color pixel) { return pixel.a == 255; });
    }
};

} // namespace drova

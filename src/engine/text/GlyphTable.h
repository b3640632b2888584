#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Geometry.h"

namespace drova {

/// Where the letters of a bitmap font lie in its picture, and how they are spaced.
struct GlyphTable {
    struct Glyph {
        Rect source;
        Point offset; ///< From the pen and the top of the line to the glyph's top left corner, y downwards.
        float advance = 0;
    };

    /// From a text ".fnt" file. Nothing unless it gives a line height, a page and a glyph.
    static std::optional<GlyphTable> parse(std::string_view bytes);

    /// Cells of one size that fill a picture row by row, in the order of their character codes.
    static GlyphTable ofCells(Size picture, Size cell, char first);

    std::string pageFile;
    float lineHeight = 0;
    std::unordered_map<char32_t, Glyph> glyphs;
    std::map<std::pair<char32_t, char32_t>, float> kerning;
};

} // namespace drova

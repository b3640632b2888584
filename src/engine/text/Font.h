#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/draw/Texture.h"

namespace drova {

/// A text, set: the parts of one texture that show it.
struct TextLayout {
    struct Piece {
        Rect source;   ///< In the texture, from its top left corner.
        Point topLeft; ///< From the top left corner of the text, y downwards.
    };

    Size size;
    std::shared_ptr<Texture> texture;
    std::vector<Piece> pieces;
};

/// A way of turning text into pictures.
class Font {
public:
    virtual ~Font() = default;

    /// Fills a layout that has no size and no pieces yet. A character that the font lacks is reported.
    virtual void layOut(std::string_view utf8, TextLayout& layout) const = 0;

protected:
    /// Takes the first character off a text that is not empty. Malformed bytes read as U+FFFD.
    static char32_t takeCharacter(std::string_view& utf8);

    static void reportMissingGlyph(std::string_view fontFile, char32_t character);
};

} // namespace drova

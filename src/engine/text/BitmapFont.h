#pragma once

#include "engine/text/Font.h"
#include "engine/text/GlyphTable.h"

namespace drova {

/// Letters that are cut from one picture. Lines start at the left edge.
class BitmapFont : public Font {
public:
    BitmapFont(std::string_view file, GlyphTable table, std::shared_ptr<Texture> page);

    /// Each file is read once. One that is missing or damaged is reported and gives null.
    static std::shared_ptr<const BitmapFont> load(std::string_view file);

    void layOut(std::string_view utf8, TextLayout& layout) const override;

private:
    float kerningBetween(char32_t first, char32_t second) const;

    std::string file_;
    GlyphTable table_;
    std::shared_ptr<Texture> page_;
};

} // namespace drova

/*
 * Loads a font's glyph table and picture, and sets text from the two. Loaded fonts are kept in a
 * shared map under their file name. Setting walks the text with a pen that each glyph found moves
 * to the right.
 */
#include "engine/text/BitmapFont.h"

#include <algorithm>

#include "engine/Engine.h"

namespace drova {

namespace {

/// A font that is larger is refused unread. The largest holds 29 KB.
constexpr std::size_t kMostFontBytes = 1 << 20;

std::shared_ptr<const BitmapFont> readFont(std::string_view file) {
    auto table = files().parse(file, kMostFontBytes, GlyphTable::parse, "not a readable bitmap font");
    if (!table) {
        return nullptr;
    }
    auto page = textureCache().load(besideFile(file, table->pageFile));
    return std::make_shared<BitmapFont>(file, std::move(*table), std::move(page));
}

} // namespace

BitmapFont::BitmapFont(std::string_view file, GlyphTable table, std::shared_ptr<Texture> page)
    : file_(file), table_(std::move(table)), page_(std::move(page)) {}

std::shared_ptr<const BitmapFont> BitmapFont::load(std::string_view file) {
    auto& loaded = Shared<NameMap<std::shared_ptr<const BitmapFont>>>::get();
    return findOrMake(loaded, file, [&] { return readFont(file); });
}

void BitmapFont::layOut(std::string_view utf8, TextLayout& layout) const {
    layout.texture = page_;
    Point pen;
    for (char32_t previous = 0; !utf8.empty();) {
        const char32_t character = takeCharacter(utf8);
        if (character == '\n') {
            pen = {0, pen.y + table_.lineHeight};
        } else if (const auto found = table_.glyphs.find(character); found != table_.glyphs.end()) {
            const GlyphTable::Glyph& glyph = found->second;
            // Kerning must move the pen before the piece is placed: after an advance of 10 and a
            // kerning of -1, the next glyph starts at 9 plus its own offset.
            pen.x += kerningBetween(previous, character);
            layout.pieces.push_back({glyph.source, pen + glyph.offset});
            pen.x += glyph.advance;
        } else {
            reportMissingGlyph(file_, character);
        }
        // The width is that of the widest line so far. The height counts the line just begun, so a
        // final line break adds an empty line.
        layout.size = {std::max(layout.size.width, pen.x), pen.y + table_.lineHeight};
        // A missing character or a line break counts too, so the letters on either side of it are
        // not kerned as a pair.
        previous = character;
    }
}

float BitmapFont::kerningBetween(char32_t first, char32_t second) const {
    const auto found = table_.kerning.find({first, second});
    return found == table_.kerning.end() ? 0 : found->second;
}

} // namespace drova

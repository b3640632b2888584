/*
 * Builds glyph tables in two ways: from the lines of a text font description, or by cutting a
 * picture into equal cells. Parsing hands each line to readLine, which goes by the first word,
 * passes over lines it does not know and stores the fields as numbers within the limits of an
 * image side.
 */
#include "engine/text/GlyphTable.h"

#include <algorithm>
#include <charconv>
#include <climits>

#include "engine/draw/ImageFile.h"

namespace drova {

namespace {

/// One line of the file: a word, then fields written as name=value or name="value".
struct Line {
    std::string_view text;

    bool is(std::string_view word) const { return text.substr(0, text.find(' ')) == word; }

    std::string_view field(std::string_view name) const {
        // The space before and the equals sign after keep a name from matching part of a longer
        // one: x is not found in xoffset=3.
        const std::string opening = " " + std::string(name) + "=";
        const std::size_t start = text.find(opening);
        if (start == std::string_view::npos) {
            return {};
        }
        const std::string_view rest = text.substr(start + opening.size());
        // For "a b" the closing quote is at 4, so 3 characters are taken. Without a closing quote
        // the rest of the line is taken.
        return rest.starts_with('"') ? rest.substr(1, rest.find('"', 1) - 1) : rest.substr(0, rest.find(' '));
    }

    int integer(std::string_view name) const {
        const std::string_view digits = field(name);
        int value = 0;
        // On failure the value stays untouched, so an absent, malformed or overflowing number
        // reads as 0.
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return value;
    }

    char32_t character(std::string_view name) const { return static_cast<char32_t>(integer(name)); }

    float pixels(std::string_view name) const {
        return static_cast<float>(std::clamp(integer(name), -kMaxImageSide, kMaxImageSide));
    }
};

void readLine(Line line, GlyphTable& table) {
    if (line.is("common")) {
        table.lineHeight = line.pixels("lineHeight");
    } else if (line.is("page") && line.integer("id") == 0) {
        table.pageFile = line.field("file");
    } else if (line.is("char")) {
        table.glyphs[line.character("id")] = {
            {{line.pixels("x"), line.pixels("y")}, {line.pixels("width"), line.pixels("height")}},
            {line.pixels("xoffset"), line.pixels("yoffset")},
            line.pixels("xadvance")};
    } else if (line.is("kerning")) {
        table.kerning[{line.character("first"), line.character("second")}] = line.pixels("amount");
    }
}

} // namespace

std::optional<GlyphTable> GlyphTable::parse(std::string_view bytes) {
    GlyphTable table;
    while (!bytes.empty()) {
        const std::string_view line = bytes.substr(0, bytes.find_first_of("\r\n"));
        readLine({line}, table);
        // One line end goes with the line, if there is one. After a carriage return the line feed
        // leaves an empty line, which matches no word.
        bytes.remove_prefix(std::min(line.size() + 1, bytes.size()));
    }
    if (table.lineHeight <= 0 || table.pageFile.empty() || table.glyphs.empty()) {
        return std::nullopt;
    }
    return table;
}

GlyphTable GlyphTable::ofCells(Size picture, Size cell, char first) {
    GlyphTable table;
    if (cell.width < 1 || cell.height < 1) {
        return table;
    }
    table.lineHeight = cell.height;
    // A partial column is dropped: a picture 100 wide has 3 columns of 30. With no whole column
    // there are no cells, and the loop never divides by zero.
    const int columns = static_cast<int>(picture.width / cell.width);
    const int cells = std::min(columns * static_cast<int>(picture.height / cell.height), UCHAR_MAX + 1);
    for (int i = 0; i < cells; ++i) {
        const Point place = at(i % columns, i / columns);
        // Without the cast, a first code above 127 would be negative where char is signed.
        table.glyphs[static_cast<unsigned char>(first) + i] = {
            {{place.x * cell.width, place.y * cell.height}, cell}, {}, cell.width};
    }
    return table;
}

} // namespace drova

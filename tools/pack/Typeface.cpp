/*
 * Measures text, turns it into path data and cuts fonts down, using HarfBuzz. The common step is
 * shape, which gives width, outline and subset the glyphs for a text, so that measuring and
 * drawing agree. Its positions are in font units, and scale converts them to the size asked for.
 * For a smaller font, keepOnly reduces the face to the chosen glyphs and characterTable supplies
 * the map that leads to them.
 */
#include "pack/Typeface.h"

#include <glib.h>
#include <hb-ot.h>
#include <hb-subset.h>

#include <map>
#include <stdexcept>
#include <vector>

#include "pack/Job.h"
#include "pack/Values.h"

namespace drova::pack {
namespace {

template <typename T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

hb_font_t* openFont(const std::filesystem::path& file) {
    const Owned<hb_blob_t> bytes(hb_blob_create_from_file(file.c_str()), hb_blob_destroy);
    const Owned<hb_face_t> face(hb_face_create(bytes.get(), 0), hb_face_destroy);
    // HarfBuzz gives an empty face, not an error, for a file that it can't read, so the glyph
    // count is what reveals it.
    if (hb_face_get_glyph_count(face.get()) == 0) {
        throw SourceError(file, "is missing or is not a font");
    }
    // The font keeps its own reference to the face, and the face to the bytes, so both can be
    // released here. The caller must destroy the font.
    return hb_font_create(face.get());
}

struct Glyph {
    hb_codepoint_t id;
    hb_glyph_position_t position;
};

constexpr hb_feature_t feature(hb_tag_t tag, bool on) {
    return {tag, on, HB_FEATURE_GLOBAL_START, HB_FEATURE_GLOBAL_END};
}

std::vector<Glyph> shape(hb_font_t* font, std::string_view text) {
    // Lining figures of equal width, and no ligatures or contextual forms: f and i stay two
    // glyphs, so letter spacing falls between them.
    constexpr hb_feature_t kFeatures[] = {
        feature(HB_TAG('l', 'n', 'u', 'm'), true), feature(HB_TAG('t', 'n', 'u', 'm'), true),
        feature(HB_TAG('l', 'i', 'g', 'a'), false), feature(HB_TAG('c', 'a', 'l', 't'), false)};
    const Owned<hb_buffer_t> buffer(hb_buffer_create(), hb_buffer_destroy);
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), 0, -1);
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer.get(), HB_SCRIPT_LATIN);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));
    hb_shape(font, buffer.get(), kFeatures, std::size(kFeatures));

    unsigned count = 0;
    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), &count);
    const hb_glyph_position_t* positions = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    std::vector<Glyph> glyphs;
    for (unsigned index = 0; index < count; ++index) {
        // After shaping, codepoint holds a glyph number, and 0 is the glyph that stands for a
        // missing character.
        if (infos[index].codepoint == 0) {
            throw std::invalid_argument("the typeface lacks a character of \"" + std::string(text) + '"');
        }
        glyphs.push_back({infos[index].codepoint, positions[index]});
    }
    return glyphs;
}

// Writes a glyph's contours as path data: scaled, turned y-down and moved to (x, y).
struct Pen {
    // The origin of the current glyph in the drawing, which outline sets anew for each one.
    double scale, x, y;
    std::string path;

    // Makes a HarfBuzz callback for each path command. The self pointer is the Pen that outline
    // passes to hb_font_get_glyph_shape.
    template <char Command, typename... Coordinates>
    static void trace(hb_draw_funcs_t*, void* self, hb_draw_state_t*, Coordinates... coordinates, void*) {
        static_cast<Pen*>(self)->add(Command, {coordinates...});
    }

    void add(char command, const std::vector<float>& coordinates) {
        path += command;
        for (std::size_t index = 0; index < coordinates.size(); index += 2) {
            // Font units point up and path data points down, hence the minus. With a scale of 0.02
            // and an origin of (10, 50), the point (100, 700) becomes "12 36 ".
            path += formatNumber(x + coordinates[index] * scale) + ' ' +
                    formatNumber(y - coordinates[index + 1] * scale) + ' ';
        }
    }
};

Owned<hb_draw_funcs_t> penStrokes() {
    Owned<hb_draw_funcs_t> strokes(hb_draw_funcs_create(), hb_draw_funcs_destroy);
    hb_draw_funcs_t* all = strokes.get();
    hb_draw_funcs_set_move_to_func(all, Pen::trace<'M', float, float>, nullptr, nullptr);
    hb_draw_funcs_set_line_to_func(all, Pen::trace<'L', float, float>, nullptr, nullptr);
    // No quadratic callback is set, so HarfBuzz passes the quadratic curves of TrueType outlines
    // here as cubic ones.
    hb_draw_funcs_set_cubic_to_func(all, Pen::trace<'C', float, float, float, float, float, float>, nullptr,
                                    nullptr);
    hb_draw_funcs_set_close_path_func(all, Pen::trace<'Z'>, nullptr, nullptr);
    return strokes;
}

using GlyphsByCharacter = std::map<char32_t, hb_codepoint_t>;

// The glyphs keep their numbers, so that a table made beforehand still finds them.
Owned<hb_face_t> keepOnly(const GlyphsByCharacter& glyphs, hb_face_t* face) {
    const Owned<hb_subset_input_t> wanted(hb_subset_input_create_or_fail(), hb_subset_input_destroy);
    for (const auto& [character, glyph] : glyphs) {
        hb_set_add(hb_subset_input_glyph_set(wanted.get()), glyph);
    }
    // The glyphs were chosen after substitution, so its rules are no longer needed, and keeping
    // them could pull in further glyphs.
    hb_set_add(hb_subset_input_set(wanted.get(), HB_SUBSET_SETS_DROP_TABLE_TAG), HB_OT_TAG_GSUB);
    hb_subset_input_set_flags(wanted.get(), HB_SUBSET_FLAGS_RETAIN_GIDS | HB_SUBSET_FLAGS_NO_HINTING);
    Owned<hb_face_t> kept(hb_subset_or_fail(face, wanted.get()), hb_face_destroy);
    if (!kept) {
        throw std::invalid_argument("the font cannot be cut down");
    }
    return kept;
}

// A "cmap" table of format 12, with one group for each character. It is how the lining figures become the
// font's ordinary ones: the game's text library cannot ask for them.
std::string characterTable(const GlyphsByCharacter& glyphs) {
    constexpr std::size_t kOneSubtable = 1, kWindowsUnicode = 0x0003000A, kOffset = 12, kFormat = 0x000C0000;
    constexpr std::size_t kHeaderBytes = 16, kGroupBytes = 12, kAnyLanguage = 0;
    // Some words join two 16-bit fields, such as platform 3 and encoding 10. For one character the
    // subtable's length is 16 + 12 = 28, and with the 12 bytes before it the table has 40, or ten
    // words.
    std::vector<std::size_t> words{
        kOneSubtable, kWindowsUnicode, kOffset, kFormat, kHeaderBytes + kGroupBytes * glyphs.size(),
        kAnyLanguage, glyphs.size()};
    // The format needs its groups in rising order of character, which the map's own order
    // provides.
    for (const auto& [character, glyph] : glyphs) {
        words.insert(words.end(), {character, character, glyph});
    }
    std::string bytes;
    for (const std::size_t word : words) {
        for (const int shift : {24, 16, 8, 0}) {
            // Font files store the high byte first, so 0x000C0000 becomes 00 0C 00 00. The cast
            // keeps only the lowest byte of each shifted word.
            bytes += static_cast<char>(word >> shift);
        }
    }
    return bytes;
}

} // namespace

Typeface::Typeface(const std::filesystem::path& file) : font_(openFont(file), hb_font_destroy) {}

double Typeface::scale(double size) const {
    // At size 32 with 1000 units to the em the scale is 0.032, so an advance of 500 units becomes
    // 16.
    return size / hb_face_get_upem(hb_font_get_face(font_.get()));
}

double Typeface::capitalHeight(double size) const {
    hb_position_t height = 0;
    // HarfBuzz supplies an estimate when the font doesn't state this height.
    hb_ot_metrics_get_position_with_fallback(font_.get(), HB_OT_METRICS_TAG_CAP_HEIGHT, &height);
    return height * scale(size);
}

double Typeface::width(std::string_view text, Style style) const {
    // Starts one spacing short, because the loop adds one after the last glyph too. Three glyphs
    // of 10 with a spacing of 2 give -2 + 3 * 12 = 34.
    double width = text.empty() ? 0 : -style.letterSpacing;
    for (const Glyph& glyph : shape(font_.get(), text)) {
        width += glyph.position.x_advance * scale(style.size) + style.letterSpacing;
    }
    return width;
}

std::string Typeface::outline(std::string_view text, Style style, double x, double y) const {
    const auto strokes = penStrokes();
    Pen pen{.scale = scale(style.size)};
    for (const auto& [id, position] : shape(font_.get(), text)) {
        // The offsets shift this glyph alone, while x carries the advances on to the next. The y
        // offset is subtracted because the drawing's y points down.
        pen.x = x + position.x_offset * pen.scale;
        pen.y = y - position.y_offset * pen.scale;
        hb_font_get_glyph_shape(font_.get(), id, strokes.get(), &pen);
        x += position.x_advance * pen.scale + style.letterSpacing;
    }
    return pen.path;
}

std::string Typeface::subset(std::u32string_view characters) const {
    GlyphsByCharacter glyphs;
    for (const char32_t character : characters) {
        // GLib writes at most six bytes and no terminator, so the zeros end the string.
        char utf8[8] = {};
        g_unichar_to_utf8(character, utf8);
        // Shaping each character alone gives the glyph that it has with the features on, such as a
        // lining figure. It throws if the font lacks the character, so front() has a glyph to
        // return.
        glyphs[character] = shape(font_.get(), utf8).front().id;
    }
    const auto face = keepOnly(glyphs, hb_font_get_face(font_.get()));
    const std::string table = characterTable(glyphs);
    // HarfBuzz takes a copy of the bytes, so the blob doesn't depend on the local table.
    const Owned<hb_blob_t> cmap(
        hb_blob_create(table.data(), table.size(), HB_MEMORY_MODE_DUPLICATE, nullptr, nullptr),
        hb_blob_destroy);
    hb_face_builder_add_table(face.get(), HB_TAG('c', 'm', 'a', 'p'), cmap.get());

    const Owned<hb_blob_t> file(hb_face_reference_blob(face.get()), hb_blob_destroy);
    unsigned length = 0;
    const char* bytes = hb_blob_get_data(file.get(), &length);
    // Copies by length, since font data contains zero bytes, and does so before the blob that owns
    // the bytes is released.
    return {bytes, length};
}

} // namespace drova::pack

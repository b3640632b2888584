/*
 * Turns recipe lines into bitmap fonts. addFontJobs makes a BitmapFont for each line and wraps it
 * in a job; nothing is painted until the job runs write. That paints one cell per character, crops
 * it to its ink, packs the crops on a Sheet and describes them in a text file. The characters,
 * their inks and the places on the sheet are matched by position, so they must keep the same
 * order.
 */
#include "pack/FontJobs.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "pack/Files.h"
#include "pack/PictureFile.h"
#include "pack/Recipe.h"
#include "pack/Sheet.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;

constexpr char kFirstCharacter = ' ';
constexpr char kLastCharacter = '~';

// Room around a character for its outline, its shadow and whatever overhangs.
constexpr int kMargin = 12;

// The smallest box that holds all of the ink; one clear pixel for a space.
Sheet::Place inkOf(const Bitmap& cell) {
    // The bounds start inside out, so the first inked pixel sets them all, and right stays -1 when
    // there is none. Rows come in rising order, so bottom needs no max.
    int left = cell.width, top = cell.height, right = -1, bottom = -1;
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            if (cell.at(x, y).a > 0) {
                left = std::min(left, x);
                top = std::min(top, y);
                right = std::max(right, x);
                bottom = y;
            }
        }
    }
    if (right < 0) {
        // Standing at the margin gives the space offsets of 0 in characters.
        return {kMargin, kMargin, 1, 1};
    }
    return {left, top, right - left + 1, bottom - top + 1};
}

Bitmap crop(const Bitmap& cell, Sheet::Place box) {
    Bitmap cropped(box.width, box.height);
    for (int y = 0; y < box.height; ++y) {
        std::copy_n(&cell.at(box.x, box.y + y), box.width, &cropped.at(0, y));
    }
    return cropped;
}

// One line of the recipe. Capitals and figures stand in the middle of the line, because screens centre
// their labels on buttons and plates.
class BitmapFont {
public:
    // Puts the baseline half a capital below the middle: in a line of 40 with capitals 20 high it
    // is at 30, and the capitals fill 10 to 30.
    BitmapFont(const Studio& studio, Recipe::Entry entry)
        : studio_(studio),
          entry_(std::move(entry)),
          size_(entry_.parameters.number("size")),
          spacing_(entry_.parameters.number("spacing")),
          lineHeight_(static_cast<int>(entry_.parameters.number("line"))),
          baseline_(std::lround((lineHeight_ + studio.typeface().capitalHeight(size_)) / 2)) {}

    // The drawing receives its character, place and size as parameters. Half of the spacing goes
    // before the character; advance counts the whole of it, so the other half follows. An advance
    // of 10 makes a cell 34 wide.
    Artwork cell(char character) const {
        Recipe::Entry glyph = entry_;
        glyph.parameters.set("character", {character});
        glyph.parameters.set("x", formatNumber(kMargin + spacing_ / 2));
        glyph.parameters.set("y", std::to_string(kMargin + baseline_));
        glyph.parameters.set("w", std::to_string(advance(character) + 2 * kMargin));
        glyph.parameters.set("h", std::to_string(lineHeight_ + 2 * kMargin));
        return glyph.prepare(studio_);
    }

    void write(const fs::path& description, const fs::path& page) const {
        std::vector<Sheet::Place> inks;
        std::vector<Bitmap> glyphs;
        // The last character is 126, so the final increment to 127 still fits a signed char.
        for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
            const Bitmap painted = cell(character).paint().bitmap();
            inks.push_back(inkOf(painted));
            glyphs.push_back(crop(painted, inks.back()));
        }
        const Sheet sheet(glyphs);
        writePicture(page, sheet.bitmap());
        writeFile(description, header(sheet.bitmap(), page) + characters(sheet, inks) + kernings());
    }

private:
    double width(const std::string& text) const { return studio_.typeface().width(text, {size_}); }
    long advance(char character) const { return std::lround(width({character}) + spacing_); }

    std::string header(const Bitmap& bitmap, const fs::path& page) const {
        std::ostringstream text;
        text << "info face=" << page.stem() << " size=" << size_
             << " bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 padding=0,0,0,0"
             << " spacing=0,0\n"
             << "common lineHeight=" << lineHeight_ << " base=" << baseline_ << " scaleW=" << bitmap.width
             << " scaleH=" << bitmap.height << " pages=1 packed=0\n"
             << "page id=0 file=" << page.filename() << '\n';
        return text.str();
    }

    std::string characters(const Sheet& sheet, const std::vector<Sheet::Place>& inks) const {
        std::ostringstream text;
        text << "chars count=" << inks.size() << '\n';
        for (char character = kFirstCharacter; character <= kLastCharacter; ++character) {
            // Both lists start at the space, so A, which is 65, is found at 33. Taking the margin
            // off turns a place in the cell into an offset from the pen: ink starting at 14 has an
            // xoffset of 2.
            const Sheet::Place place = sheet.places()[character - kFirstCharacter];
            const Sheet::Place ink = inks[character - kFirstCharacter];
            text << "char id=" << int{character} << " x=" << place.x << " y=" << place.y
                 << " width=" << place.width << " height=" << place.height << " xoffset=" << ink.x - kMargin
                 << " yoffset=" << ink.y - kMargin << " xadvance=" << advance(character)
                 << " page=0 chnl=15\n";
        }
        return text.str();
    }

    // The kerning of a pair is its width set together less the widths of both characters alone;
    // -1.7 is cut to -1, and pairs left at 0 are omitted.
    std::string kernings() const {
        std::ostringstream pairs;
        int count = 0;
        for (char first = kFirstCharacter; first <= kLastCharacter; ++first) {
            for (char second = kFirstCharacter; second <= kLastCharacter; ++second) {
                // Rounded towards none, so that the outlines of a kerned pair stay apart.
                const int amount =
                    static_cast<int>(width({first, second}) - width({first}) - width({second}));
                if (amount != 0) {
                    pairs << "kerning first=" << int{first} << " second=" << int{second}
                          << " amount=" << amount << '\n';
                    ++count;
                }
            }
        }
        return "kernings count=" + std::to_string(count) + '\n' + pairs.str();
    }

    // Jobs keep copies of this font but share the studio, so it has to outlive them.
    const Studio& studio_;
    Recipe::Entry entry_;
    double size_;
    double spacing_;
    int lineHeight_;
    // The constructor works this out from size_ and lineHeight_, so it has to be declared after
    // them.
    long baseline_;
};

Job fontJob(const Folders& folders, const Studio& studio, const Recipe::Entry& entry) {
    const BitmapFont font(studio, entry);
    const fs::path description = folders.assets / entry.name;
    const fs::path page = fs::path(description).replace_extension(".png");
    // The first character's cell is prepared here to learn which files the drawing reads. The
    // recipe is added because it holds the parameters.
    std::vector<fs::path> inputs = font.cell(kFirstCharacter).inputs;
    inputs.push_back(entry.file);
    return {entry.name, inputs, {description, page}, [=] { font.write(description, page); }};
}

} // namespace

void addFontJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs) {
    jobs.push_back(copyJob(folders, DROVA_TYPEFACE_LICENCE, "fonts/Vollkorn-licence.txt"));
    for (const fs::path& file : findFiles(folders.content, ".fonts")) {
        const Recipe recipe(studio, file);
        for (const Recipe::Entry& entry : recipe.entries()) {
            jobs.push_back(blaming(file, [&] { return fontJob(folders, studio, entry); }));
        }
    }
}

} // namespace drova::pack

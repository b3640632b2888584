/*
 * Packs pictures into one bitmap and describes the result as a property list. The constructor
 * finds repeated pictures, lays out the distinct ones at a series of sheet widths, keeps the
 * layout of least area and copies the pixels in. Each layout places boxes one by one against a
 * record of how far down the columns are filled. Places follow the order of the constructor's
 * pictures, and frameList relies on names in that same order.
 */
#include "pack/Sheet.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace drova::pack {
namespace {

// Pixels on each side: a picture of 10 x 20 takes a box of 14 x 24.
constexpr int kBorder = 2;
// The widths tried are 2048, 1984 and so on down to 64.
constexpr int kWidthStep = 64;

// The width and height cover only the part in use, borders included. The places are indexed by
// picture, and those of pictures left out of the order stay zero.
struct Layout {
    int width = 0, height = 0;
    std::vector<Sheet::Place> places;
};

bool isSame(const Bitmap& a, const Bitmap& b) {
    // The sizes are compared first because 2 x 3 and 3 x 2 have equally many pixels, and because
    // memcmp reads as many bytes from b as a has.
    return a.width == b.width && a.height == b.height &&
           std::memcmp(a.pixels.data(), b.pixels.data(), a.pixels.size() * sizeof(Bitmap::Pixel)) == 0;
}

// The highest free place for a box, given how far down each column is filled.
Sheet::Place highestPlace(const std::vector<int>& filled, int width, int height) {
    // This first value means that no place was found. A box wider than the sheet gets it back, and
    // layOut then rejects it as too low.
    Sheet::Place best{0, Sheet::kLargestSide, width, height};
    for (int x = 0; x + width <= std::ssize(filled); ++x) {
        // Starting further right on a level stretch can't give a higher place, so only its left
        // end is tried. With columns filled to 5, 5, 2, 2, 2 and a width of 2, x = 0 gives y = 5
        // and x = 2 gives the better y = 2.
        if (x == 0 || filled[x] != filled[x - 1]) {
            const int y = *std::max_element(filled.begin() + x, filled.begin() + x + width);
            if (y < best.y) {
                best = {x, y, width, height};
            }
        }
    }
    return best;
}

// Places the pictures in the given order, or fails when the sheet would be too high.
std::optional<Layout> layOut(const std::vector<Bitmap>& pictures, const std::vector<int>& order, int width) {
    Layout layout{.places = std::vector<Sheet::Place>(pictures.size())};
    std::vector<int> filled(width);
    for (const int index : order) {
        const Bitmap& picture = pictures[index];
        const auto box = highestPlace(filled, picture.width + 2 * kBorder, picture.height + 2 * kBorder);
        if (box.y + box.height > Sheet::kLargestSide) {
            return std::nullopt;
        }
        // Columns are filled down to the foot of the box, so a gap left above it is not used
        // again.
        std::fill_n(filled.begin() + box.x, box.width, box.y + box.height);
        layout.places[index] = {box.x + kBorder, box.y + kBorder, picture.width, picture.height};
        layout.width = std::max(layout.width, box.x + box.width);
        layout.height = std::max(layout.height, box.y + box.height);
    }
    return layout;
}

Layout smallestLayout(const std::vector<Bitmap>& pictures, std::vector<int> order) {
    // Tall pictures go first, and wide ones first among equals. A stable sort keeps the order of
    // equal sizes, so the same pictures give the same sheet.
    std::ranges::stable_sort(order, std::greater{}, [&](int index) {
        return std::pair(pictures[index].height, pictures[index].width);
    });
    std::optional<Layout> best;
    for (int width = Sheet::kLargestSide; width > 0; width -= kWidthStep) {
        const auto layout = layOut(pictures, order, width);
        // The area is that of the part in use, not of the width tried, and at most 2048 x 2048,
        // which fits in an int. On a tie the earlier, wider try stays.
        if (layout && (!best || layout->width * layout->height < best->width * best->height)) {
            best = layout;
        }
    }
    if (!best) {
        const std::string side = std::to_string(Sheet::kLargestSide);
        throw std::invalid_argument("the frames do not fit in a sheet of " + side + " x " + side);
    }
    return *best;
}

std::string braced(const std::string& first, const std::string& second) {
    return '{' + first + ',' + second + '}';
}

std::string braced(int first, int second) {
    return braced(std::to_string(first), std::to_string(second));
}

// In a property list a key and its value are neighbours, so the value must be appended straight
// after its key. Returns the value's element for the caller to fill.
pugi::xml_node addKey(pugi::xml_node dictionary, const std::string& key, const char* kind) {
    dictionary.append_child("key").text() = key.c_str();
    return dictionary.append_child(kind);
}

} // namespace

Sheet::Sheet(const std::vector<Bitmap>& pictures) {
    if (pictures.empty()) {
        throw std::invalid_argument("the sheet has no frames");
    }
    // For pictures A, B, A, originals becomes 0, 1, 0 and distinct becomes 0, 1, so the third
    // picture is given the first one's place.
    std::vector<int> distinct, originals;
    for (const Bitmap& picture : pictures) {
        const auto original =
            std::ranges::find_if(pictures, [&](auto& other) { return isSame(picture, other); });
        originals.push_back(static_cast<int>(original - pictures.begin()));
        if (&*original == &picture) {
            distinct.push_back(originals.back());
        }
    }

    const Layout layout = smallestLayout(pictures, distinct);
    bitmap_ = Bitmap(layout.width, layout.height);
    for (const int index : distinct) {
        stamp(pictures[index], layout.places[index]);
    }
    for (const int original : originals) {
        places_.push_back(layout.places[original]);
    }
}

void Sheet::stamp(const Bitmap& picture, Place place) {
    // Runs over the border too, where clamping picks the nearest edge pixel: x = -2 reads column
    // 0. The layout has kept this room free.
    for (int y = -kBorder; y < picture.height + kBorder; ++y) {
        for (int x = -kBorder; x < picture.width + kBorder; ++x) {
            bitmap_.at(place.x + x, place.y + y) =
                picture.at(std::clamp(x, 0, picture.width - 1), std::clamp(y, 0, picture.height - 1));
        }
    }
}

std::string Sheet::frameList(const std::vector<std::string>& names,
                             const std::string& textureFileName) const {
    pugi::xml_document document;
    pugi::xml_node list = document.append_child("plist");
    list.append_attribute("version") = "1.0";
    const pugi::xml_node top = list.append_child("dict");

    const pugi::xml_node frames = addKey(top, "frames", "dict");
    for (std::size_t index = 0; index < names.size(); ++index) {
        // There must be no more names than pictures. A frame reads like {{2,2},{10,20}}: left and
        // top, then width and height, without the border.
        const auto [x, y, width, height] = places_[index];
        addKey(addKey(frames, names[index], "dict"), "frame", "string").text() =
            braced(braced(x, y), braced(width, height)).c_str();
    }
    const pugi::xml_node metadata = addKey(top, "metadata", "dict");
    addKey(metadata, "textureFileName", "string").text() = textureFileName.c_str();
    addKey(metadata, "size", "string").text() = braced(bitmap_.width, bitmap_.height).c_str();

    std::ostringstream text;
    document.save(text, "  ");
    return text.str();
}

} // namespace drova::pack

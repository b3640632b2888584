#pragma once

#include <string>
#include <vector>

#include "pack/Picture.h"

namespace drova::pack {

// Many pictures laid out in one. None is turned or trimmed, and each has its edge repeated around it, so
// that filtering never reaches a neighbour. Pictures with the same pixels share a place.
class Sheet {
public:
    static constexpr int kLargestSide = 2048;

    struct Place {
        int x = 0, y = 0, width = 0, height = 0;
    };

    // Throws std::invalid_argument when they do not fit.
    explicit Sheet(const std::vector<Bitmap>& pictures);

    const Bitmap& bitmap() const { return bitmap_; }

    // In the order of the pictures.
    const std::vector<Place>& places() const { return places_; }

    // The property list that names the places, given the pictures' names in order.
    std::string frameList(const std::vector<std::string>& names, const std::string& textureFileName) const;

private:
    void stamp(const Bitmap& picture, Place place);

    std::vector<Place> places_;
    Bitmap bitmap_{0, 0};
};

} // namespace drova::pack

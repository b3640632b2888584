#pragma once

#include <string>
#include <string_view>

namespace drova::pack {

// An sRGB colour, each channel from 0 to 1.
struct Colour {
    double r = 0, g = 0, b = 0;

    // From "#rrggbb"; throws std::invalid_argument for anything else.
    static Colour parse(std::string_view text);
    std::string hex() const;
};

// `from` at 0, `to` at 1.
Colour mix(Colour from, Colour to, double amount);

// The grey that looks as light.
Colour grey(Colour colour);

} // namespace drova::pack

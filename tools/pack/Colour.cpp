/*
 * Converts colours between #rrggbb text and channels held as fractions, and blends or greys them.
 */
#include "pack/Colour.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace drova::pack {

Colour Colour::parse(std::string_view text) {
    constexpr std::size_t kLength = 7;
    unsigned bits = 0;
    const char* end = text.data() + text.size();
    // The length is tested first, so text[0] exists. All six digits must be consumed: "#12g456"
    // stops at the g and is refused.
    if (text.size() != kLength || text[0] != '#' ||
        std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw std::invalid_argument('"' + std::string(text) + "\" is not a colour of the form #rrggbb");
    }
    // "#ff8000" gives 1, 128 / 255 and 0.
    return {(bits >> 16) / 255.0, (bits >> 8 & 0xff) / 255.0, (bits & 0xff) / 255.0};
}

std::string Colour::hex() const {
    // Clamped because mix() with an amount outside 0 to 1 can overshoot a channel.
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, 1.0) * 255); };
    char text[64];
    std::snprintf(text, sizeof text, "#%02lx%02lx%02lx", byte(r), byte(g), byte(b));
    return text;
}

Colour mix(Colour from, Colour to, double amount) {
    return {std::lerp(from.r, to.r, amount), std::lerp(from.g, to.g, amount),
            std::lerp(from.b, to.b, amount)};
}

Colour grey(Colour colour) {
    // The weights add up to 1, so a grey keeps its lightness.
    const double luma = 0.299 * colour.r + 0.587 * colour.g + 0.114 * colour.b;
    return {luma, luma, luma};
}

} // namespace drova::pack

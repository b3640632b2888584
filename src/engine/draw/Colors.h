#pragma once

#include <algorithm>

#include "engine/core/Geometry.h"

namespace drova {

/// The product of two shares that are each counted from 0 to 255.
constexpr std::uint8_t scaled(std::uint8_t value, std::uint8_t share) {
    return static_cast<std::uint8_t>((value * share + 127) / 255);
}

constexpr Color tinted(Color color, Color tint) {
    return {scaled(color.r, tint.r), scaled(color.g, tint.g), scaled(color.b, tint.b),
            scaled(color.a, tint.a)};
}

/// In this form colours can be filtered and layered without picking up dark fringes from clear pixels.
constexpr Color premultiplied(Color color) {
    return tinted(color, {color.a, color.a, color.a, 255});
}

constexpr Color toColor(Color4F color) {
    const auto byte = [](float part) {
        return static_cast<std::uint8_t>(part > 0 ? std::min(part, 1.0f) * 255 + 0.5f : 0);
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

} // namespace drova

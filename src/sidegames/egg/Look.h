#pragma once

#include <string_view>

namespace drova::egg {

// What the egg games' screens have in common.
inline constexpr std::string_view kFont = "fonts/Marker Felt.ttf";
inline constexpr std::string_view kMenuGround = "Background.png";
inline constexpr float kMenuFadeSeconds = 0.5f;

} // namespace drova::egg

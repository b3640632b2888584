#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace drova {

/// One line of a UI layout file.
struct WidgetPlan {
    enum class Kind { Place, Picture, Button, Text };

    Kind kind = Kind::Place;
    std::string name;
    Point position;
    Point anchor;
    std::string file; ///< The picture, or a text's TrueType font.
    std::string text;
    float fontSize = 0;
    Color color;
};

/// Reads a UI layout, whose widgets are listed from the bottom up. A damaged file gives nothing.
///
///     <layout font="fonts/Plain.ttf">
///       <picture file="board.png" x="320" y="800"/>
///       <button name="pause" file="pause.png" x="80" y="1060"/>
///       <text name="score" x="40" y="700" anchorX="0" size="32" color="#f4ead2">0</text>
///       <place name="restart" x="560" y="1060"/>
///     </layout>
std::optional<std::vector<WidgetPlan>> parseUiFile(std::string_view bytes);

} // namespace drova

#pragma once

#include <span>
#include <string>
#include <vector>

#include "tune/Tally.h"

namespace drova::tune {

/// A level, and how the games played on it went.
struct Measured {
    Draft level;
    Tally tally;
};

/// Those of the mode from one level to another, both included. The levels must be in the tables' order.
std::span<const Measured> stretchOf(std::span<const Measured> all, pack::Mode mode, int first, int last);
Tally sumOf(std::span<const Measured> levels);

/// One line for each level.
std::string levelLines(std::span<const Measured> levels);

/// The figures of the whole game, in Markdown.
std::string figuresText(std::span<const Measured> all);

/// The difficulty curves of the whole game, in SVG.
std::string plotText(std::span<const Measured> all);

} // namespace drova::tune

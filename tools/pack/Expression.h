#pragma once

#include <string>
#include <string_view>

#include "pack/Values.h"

namespace drova::pack {

// The small calculations that a source may hold: arithmetic, comparisons, choices and the mixing of
// colours (docs/content.md lists them). Both functions throw std::invalid_argument with the reason.

std::string evaluate(std::string_view expression, const Values& values);

// Replaces each {{expression}} in the text with its value.
std::string interpolate(std::string_view text, const Values& values);

// Anything but "" and "0".
bool isTrue(std::string_view value);

} // namespace drova::pack

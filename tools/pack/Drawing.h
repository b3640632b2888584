#pragma once

#include <filesystem>

#include "pack/Studio.h"

namespace drova::pack {

// Reads an SVG file and fills it in: its {{expressions}}, its <let>, <default>, <if>, <repeat>, <include>
// and <frame> elements, and its words, which become outlines. Painting the result renders it at the width
// and height of its root element.
Artwork prepareDrawing(const Studio& studio, const std::filesystem::path& file, const Values& parameters);

} // namespace drova::pack

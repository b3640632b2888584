#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "pack/Studio.h"

namespace drova::pack {

// The maps side by side, each as it looks when the roll-in has ended, with a star on every star point.
// A map that breaks the rules is drawn all the same, for its designer to see why. No names means every map.
void writeMapSheet(const Studio& studio, const std::vector<std::string>& names,
                   const std::filesystem::path& file);

} // namespace drova::pack

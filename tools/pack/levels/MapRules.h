#pragma once

#include <string>
#include <vector>

#include "pack/levels/Map.h"

namespace drova::pack {

// Every rule of docs/levels.md that the map breaks, each as a sentence that says where. None for a good map.
std::vector<std::string> mapFaults(const Map& map);

} // namespace drova::pack

#pragma once

#include <vector>

#include "pack/Job.h"
#include "pack/Studio.h"

namespace drova::pack {

// One job for each line of each "*.fonts" recipe: a bitmap font of all printable ASCII, as a text .fnt
// with one PNG page beside it. The line's drawing is painted once for each character.
void addFontJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs);

} // namespace drova::pack

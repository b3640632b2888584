#pragma once

#include "pack/Job.h"

namespace drova::pack {

// The TrueType fonts of the side games, cut down to the characters that they show.
void addTrueTypeJobs(const Folders& folders, std::vector<Job>& jobs);

} // namespace drova::pack

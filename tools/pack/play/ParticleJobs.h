#pragma once

#include <vector>

#include "pack/Job.h"
#include "pack/Studio.h"

namespace drova::pack {

// Adds a job for each line of each ".effects" recipe: it fills in an emitter's settings and writes them as
// the property list that the engine reads.
void addParticleJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs);

} // namespace drova::pack

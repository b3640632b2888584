#pragma once

#include <vector>

#include "pack/Job.h"

namespace drova::pack {

// Adds a job for each sound of each score in content/sound.
void addSoundJobs(const Folders& folders, std::vector<Job>& jobs);

} // namespace drova::pack

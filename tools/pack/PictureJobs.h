#pragma once

#include <vector>

#include "pack/Job.h"
#include "pack/Studio.h"

namespace drova::pack {

// One job for each "*.sheet" recipe under the content folder, and one for each line of each "*.files".
void addPictureJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs);

} // namespace drova::pack

#pragma once

#include <vector>

#include "pack/Job.h"
#include "pack/Studio.h"

namespace drova::pack {

// The jobs that make the path files, the level files, the colour table and the backgrounds. They refuse a
// map or a level that breaks a rule.
void addLevelJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs);

} // namespace drova::pack

#pragma once

#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "pack/Job.h"

namespace drova::pack {

struct RunSettings {
    std::filesystem::path ledger; // What the last run packed, and from which bytes.
    std::filesystem::path packer; // The program itself, which is an input of every job.
    unsigned threads = 1;
};

struct RunResult {
    int packed = 0;
    std::vector<std::string> errors;
};

// Runs, side by side, the jobs whose inputs have changed or whose outputs are missing, and deletes what
// an earlier run packed that no job makes any more. A job that fails is tried again the next time.
RunResult runJobs(const std::vector<Job>& jobs, const RunSettings& settings, std::ostream& progress);

} // namespace drova::pack

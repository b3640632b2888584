/*
 * Brings packed files up to date and does only the work that is due. For each job, runJobs
 * compares a stamp of the inputs with the ledger of the last run, hands the stale jobs to worker
 * threads and then records those that succeeded. The calling thread alone handles stamps and the
 * ledger; the workers share the list of due jobs, two counters and the progress stream.
 */
#include "pack/Runner.h"

#include <algorithm>
#include <atomic>
#include <fstream>
#include <map>
#include <mutex>
#include <set>
#include <sstream>
#include <thread>

#include "pack/Files.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;

using Stamp = std::size_t;

// For each packed file, the stamp of the inputs that it was made from. On disk the names are
// relative to the ledger, so that a copy of a build folder never deletes the files of the original.
using Ledger = std::map<fs::path, Stamp>;

Ledger readLedger(const fs::path& file) {
    Ledger ledger;
    // A missing ledger gives an empty map, which makes every job with outputs due.
    std::ifstream stream(file);
    Stamp stamp = 0;
    for (fs::path output; stream >> stamp >> output;) {
        // Later lookups compare paths by their spelling, so jobs must name their outputs in this
        // normal form too.
        ledger[(file.parent_path() / output).lexically_normal()] = stamp;
    }
    return ledger;
}

void writeLedger(const fs::path& file, const Ledger& ledger) {
    std::ostringstream text;
    for (const auto& [output, stamp] : ledger) {
        text << stamp << ' ' << output.lexically_relative(file.parent_path()) << '\n';
    }
    writeFile(file, text.str());
}

// Stamps jobs by the bytes of their inputs, reading each file once.
class Stamper {
public:
    explicit Stamper(const fs::path& packer) : packer_(stampOf(packer)) {}

    Stamp stampOf(const Job& job) {
        // The packer's stamp is part of each job's, so a changed packer makes the jobs due. Paths
        // count as well as bytes, so adding, dropping or reordering inputs also changes the stamp.
        std::string stamps = std::to_string(packer_);
        for (const fs::path& input : job.inputs) {
            stamps += input.string() + std::to_string(stampOf(input));
        }
        return std::hash<std::string>{}(stamps);
    }

private:
    Stamp stampOf(const fs::path& file) {
        if (!files_.contains(file)) {
            files_[file] = std::hash<std::string>{}(readFile(file));
        }
        return files_[file];
    }

    // Must stay declared before packer_, whose initialiser already fills this map through stampOf.
    std::map<fs::path, Stamp> files_;
    Stamp packer_;
};

std::set<fs::path> outputsOf(const std::vector<Job>& jobs) {
    std::set<fs::path> outputs;
    for (const Job& job : jobs) {
        for (const fs::path& output : job.outputs) {
            // Two jobs with the same output could write it at the same time from different
            // threads.
            if (!outputs.insert(output).second) {
                throw SourceError(output, "is packed twice, the second time by " + job.name);
            }
        }
    }
    return outputs;
}

void deleteOrphans(Ledger& ledger, const std::set<fs::path>& outputs) {
    std::erase_if(ledger, [&](const auto& entry) {
        if (outputs.contains(entry.first)) {
            return false;
        }
        // Only files listed in the ledger are deleted. For one that is already gone, fs::remove
        // does nothing.
        fs::remove(entry.first);
        return true;
    });
}

// One missing or outdated output makes the whole job due. A job without outputs counts as fresh
// and is not run.
bool isFresh(const Job& job, Stamp stamp, const Ledger& ledger) {
    return std::ranges::all_of(job.outputs, [&](const fs::path& output) {
        const auto entry = ledger.find(output);
        return entry != ledger.end() && entry->second == stamp && fs::exists(output);
    });
}

// Points into the caller's jobs, which must stay in place until runJobs returns. After the
// attempt, an empty error means success.
struct DueJob {
    const Job* job;
    Stamp stamp;
    std::string error;
};

// Turns exceptions into text, because one that escaped from a worker thread would end the program.
void attempt(DueJob& due) {
    try {
        due.job->run();
    } catch (const SourceError& error) {
        due.error = error.what();
    } catch (const std::exception& error) {
        due.error = due.job->name + ": " + error.what();
    }
}

void attemptAll(std::vector<DueJob>& due, unsigned threads, std::ostream& progress) {
    std::atomic<std::size_t> next = 0;
    std::mutex progressLock;
    std::size_t finished = 0;
    const auto work = [&] {
        // The atomic counter gives each index to one worker, so no two of them touch the same
        // DueJob.
        for (std::size_t index = next++; index < due.size(); index = next++) {
            attempt(due[index]);
            const std::scoped_lock lock(progressLock);
            progress << '[' << ++finished << '/' << due.size() << "] "
                     << (due[index].error.empty() ? "Packed " : "FAILED ") << due[index].job->name
                     << std::endl;
        }
    };
    // Declared last so that it is destroyed first: each std::jthread joins then, while the
    // counters and the lock still exist.
    std::vector<std::jthread> workers;
    for (unsigned count = 0; count < std::max(threads, 1u); ++count) {
        workers.emplace_back(work);
    }
}

} // namespace

RunResult runJobs(const std::vector<Job>& jobs, const RunSettings& settings, std::ostream& progress) {
    Ledger ledger = readLedger(settings.ledger);
    // The outputs are gathered before the call, so a repeated one throws before anything is
    // deleted.
    deleteOrphans(ledger, outputsOf(jobs));

    Stamper stamper(settings.packer);
    std::vector<DueJob> due;
    for (const Job& job : jobs) {
        if (const Stamp stamp = stamper.stampOf(job); !isFresh(job, stamp, ledger)) {
            due.push_back({&job, stamp});
            for (const fs::path& output : job.outputs) {
                fs::create_directories(output.parent_path());
                // Zero marks the output as not yet made. A failed job leaves it so and is due
                // again, and the file stays listed in case it becomes an orphan.
                ledger[output] = 0;
            }
        }
    }

    // Written before as well as after, so that an interrupted run vouches for nothing half made.
    writeLedger(settings.ledger, ledger);
    attemptAll(due, settings.threads, progress);

    RunResult result;
    for (const auto& [job, stamp, error] : due) {
        if (!error.empty()) {
            result.errors.push_back(error);
            continue;
        }
        ++result.packed;
        for (const fs::path& output : job->outputs) {
            ledger[output] = stamp;
        }
    }
    writeLedger(settings.ledger, ledger);
    return result;
}

} // namespace drova::pack

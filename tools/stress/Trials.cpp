/*
 * Runs a batch of trials, each in a child process with its own seed and folder, and several at a
 * time. runTrials() writes the short levels once for all of them, then starts and polls attempts
 * until none is left. A child shares no memory with this process, so its tally comes back through
 * a file, which settle() adds to the totals.
 */
#include "stress/Trials.h"

#include <fstream>
#include <iomanip>
#include <iostream>
#include <list>
#include <thread>

#include "stress/Child.h"
#include "stress/ShortLevels.h"

namespace drova::stress {

namespace fs = std::filesystem;

namespace {

constexpr std::chrono::milliseconds kPollInterval{20};

// One trial, running in a child process of its own.
class Attempt {
public:
    // The child's work uses trial_, so trial_ must stay declared before child_.
    Attempt(Trial trial, const std::function<void(Trial&)>& run)
        : trial_(std::move(trial)), child_([&] {
              fs::remove_all(trial_.folder);
              fs::create_directories(trial_.folder);
              run(trial_);
              writeFigures(trial_.tally, tallyFile());
          }) {}

    /// True once it is over, and has been added to the totals or reported.
    bool settle(Figures& totals, int& failures) {
        if (child_.isRunning()) {
            return false;
        }
        if (child_.succeeds()) {
            for (const auto& [name, count] : readFigures(tallyFile())) {
                totals[name] += count;
            }
            // Only a trial that succeeded loses its folder; a failed one keeps its scripts for a
            // replay.
            fs::remove_all(trial_.folder);
        } else {
            ++failures;
            report();
        }
        return true;
    }

private:
    fs::path tallyFile() const { return trial_.folder / "tally"; }

    void report() const {
        std::cout << "FAILED: seed " << trial_.seed << ", kept in " << trial_.folder.native() << '\n';
        std::ifstream replay(trial_.replayFile());
        for (std::string line; std::getline(replay, line);) {
            std::cout << "    " << line << '\n';
        }
        std::cout << std::flush;
    }

    Trial trial_;
    Child child_;
};

} // namespace

bool runTrials(const RunOptions& options, const std::function<void(Trial&)>& run) {
    const fs::path folder = fs::absolute(options.folder);
    const fs::path shortLevels = folder / "short-levels";
    writeShortLevels(shortLevels);

    Figures totals;
    int failures = 0;
    // The child's work holds a pointer to its Attempt, and a list never moves its elements as
    // others come and go.
    std::list<Attempt> running;
    // Free places are filled without a pause, and polling starts once all are taken. options.jobs
    // must be at least 1, or no trial would start and the loop would not end.
    for (int started = 0; started < options.trials || !running.empty();) {
        if (started < options.trials && std::ssize(running) < options.jobs) {
            const int seed = options.firstSeed + started++;
            running.emplace_back(Trial{seed, folder / ("seed-" + std::to_string(seed)), shortLevels}, run);
        } else {
            std::this_thread::sleep_for(kPollInterval);
            running.remove_if([&](Attempt& attempt) { return attempt.settle(totals, failures); });
        }
    }

    constexpr int kCountWidth = 10;
    for (const auto& [name, count] : totals) {
        std::cout << std::setw(kCountWidth) << count << "  " << name << '\n';
    }
    std::cout << failures << " of " << options.trials << " trials failed.\n";
    return failures == 0;
}

} // namespace drova::stress

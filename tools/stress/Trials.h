#pragma once

#include <functional>

#include "bot/Dice.h"
#include "stress/Figures.h"

namespace drova::stress {

/// One seed's share of a run, in a process and a folder of its own. It fails by throwing or by crashing.
struct Trial {
    int seed;
    std::filesystem::path folder;
    std::filesystem::path shortLevels; ///< An asset folder whose levels end within seconds.

    bot::Dice dice{seed};
    Figures tally;     ///< What it did, to be summed over the run.
    Figures playTally; ///< What befell the game in its launches, frame by frame.

    /// False when more befalls the game than its scripts can tell.
    bool isReplayable = true;

    std::filesystem::path data() const { return folder / "data"; }

    /// The commands that play it again, printed if it fails.
    std::filesystem::path replayFile() const { return folder / "replay"; }
};

/// Where a run keeps its trials, its first seed, how many trials it has and how many run at once.
struct RunOptions {
    std::filesystem::path folder;
    int firstSeed = 1;
    int trials = 1;
    int jobs = 1;
};

/// Prints each failure and then the tally. Only the folders of failed trials are kept.
bool runTrials(const RunOptions& options, const std::function<void(Trial&)>& run);

// The kinds of trial

/// Twenty thousand frames of random input, over several launches.
void tryRandomInput(Trial& trial);

/// Ten kills, each followed by a launch.
void tryKills(Trial& trial);

/// By turns: a full disk, a read-only folder, a damaged store, two games on one folder, an odd file where the
/// store belongs, bits flipped in the store; and, while a launch goes on from the copy, kills, another writer
/// holding the store, or a full disk; two launches at once; or a damaged log after two killed launches.
void tryBadDisk(Trial& trial);

} // namespace drova::stress

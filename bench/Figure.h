#pragma once

#include <benchmark/benchmark.h>

#include <string>

namespace drova {

/// A row of the benchmark table: something the game does, and its floor, the least that this machine needs
/// for work of that kind. Both are timed in the same run, so the ratio holds from one machine to the next.
struct Figure {
    using Work = void (*)(benchmark::State&);

    std::string name;
    Work work = nullptr;
    std::string floorName;
    Work floor = nullptr;
    std::string aim; ///< In words, such as "under 10 ms".

    /// The work times itself with SetIterationTime; otherwise the time is that of the wall clock.
    bool manualTime = false;

    /// For work that is long, or that sums up many runs by itself.
    bool runsOnce = false;

    /// What it sets as its time is an amount of memory, in megabytes.
    bool isMemory = false;
};

/// Adds a row. Call it from a static initialiser: `const bool added = addFigure({...});`
bool addFigure(Figure figure);

/// Runs the figures that the command line selects and prints them. False when one of them failed.
bool runFigures();

} // namespace drova

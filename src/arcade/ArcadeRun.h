#pragma once

#include <optional>

namespace drova {

/// The stored state of the run under way: its level, its scores, its lives and its saved session.
class ArcadeRun {
public:
    /// It is played again and again once reached.
    static constexpr int kLastLevel = 50;

    /// The next attempt, at this level or another, starts with an empty bar and fresh chains.
    static void forgetAttempt();

    static void advanceFrom(int clearedLevel, unsigned runTotal);

    /// Gives the life that a few levels bring, once in a run. Returns how many there were before it.
    static std::optional<int> awardExtraLife(int clearedLevel);

    /// The lives, and the extra lives still to be had, are those of a new run.
    static void restoreLives();

    /// Enters a finished run in the records. Returns the place, from 0, when it beat one of the best three.
    static std::optional<int> record(int level, unsigned runTotal);

    static void returnToStart();
};

} // namespace drova

#pragma once

#include <optional>

namespace drova {

/// The stored state of the run under way: its level, its scores, its lives and its saved session.
///
/// An attempt ends in one of three ways. Each is written as one step, so that a program that is killed
/// leaves the run as it was before or as it is after, never in between.
class ArcadeRun {
public:
    /// It is played again and again once reached.
    static constexpr int kLastLevel = 50;

    /// Moves on to the next level. A few levels bring a life, once in a run; the result is then the number of
    /// lives before it.
    static std::optional<int> clearLevel(int level, unsigned runTotal);

    /// The attempt's points stay in the total. Returns the lives left, or -1 when there was none to pay with.
    static int loseLife(unsigned runTotal);

    /// Enters the run in the records and makes ready for a new one. Returns its place, from 0, when it beat
    /// one of the best three.
    static std::optional<int> finish(int level, unsigned runTotal);
};

} // namespace drova

#pragma once

namespace drova {

/// The game's dice.
class GameUtils {
public:
    /// Seeds them with the time.
    static void init();

    /// From low to high, both included. Always takes exactly one number from the sequence.
    static int random(int low, int high);
};

} // namespace drova

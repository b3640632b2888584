#pragma once

namespace drova {

/// A finished Arcade run: the level it reached and its final score.
struct ArcadeRecord {
    static ArcadeRecord make(int level, unsigned score) { return {level, score}; }

    bool operator==(const ArcadeRecord&) const = default;

    int level = 0;
    unsigned score = 0;
};

} // namespace drova

#pragma once

namespace drova {

/// The best a player has done on one level. Stars and score improve independently of each other.
struct Record {
    static Record make(int stars, unsigned score) { return {stars, score}; }

    /// Puzzle: keeps the more stars and the higher score. True when anything changed.
    bool update(const Record& result);

    /// Classic, where the score is time or shots used: keeps the more stars and the lower score.
    bool updateGoadRecord(const Record& result);

    bool operator==(const Record&) const = default;

    int stars = 0;
    unsigned score = 0;
};

} // namespace drova

#pragma once

#include <map>
#include <string_view>

#include "services/GameModes.h"
#include "services/Record.h"

namespace drova {

/// The best result of every Puzzle and Classic level. Any other mode reads 0 and saves nothing.
class AchivementManager {
public:
    using Records = std::map<int, Record>; ///< By level.

    static AchivementManager& sharedAchivementManager();
    static void purgeAchivementManager();

    /// The entries of a stored list that can be read. The key names the list in the log.
    static Records parseRecords(std::string_view text, std::string_view key);

    AchivementManager() { init(); }

    int getStar(GameModes mode, int level) const;
    unsigned getScore(GameModes mode, int level) const;
    int getSeasonStar(GameModes mode, int season) const;
    int getAllStar(GameModes mode) const;
    unsigned getAllScore(GameModes mode) const;

    /// The count that opens Classic seasons. A season with only its first level open adds nothing.
    int getAllClassicUnlockLevel() const;

    /// Keeps whatever the result improves, and stores the list if there was anything.
    void save(GameModes mode, int level, const Record& result);

private:
    void init();
    void saveToFile(GameModes mode) const;
    const Records& recordsOf(GameModes mode) const;
    Record recordOf(GameModes mode, int level) const;

    Records puzzleRecords_;
    Records classicRecords_;
};

} // namespace drova

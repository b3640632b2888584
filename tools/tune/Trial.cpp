/*
 * Plays one draft in the real game. The constructor writes the level and its path as files into a
 * temporary folder, and each game then starts a driver that takes its assets from there.
 */
#include "tune/Trial.h"

#include <stdexcept>

#include "pack/levels/LevelFiles.h"
#include "tune/Tables.h"

namespace drova::tune {

std::int64_t seedFor(Purpose purpose, int level, int game) {
    constexpr int kMostLevels = 1000;
    // The level plays no part here: game 0 has seed 1 on each level.
    if (purpose == Purpose::Keeping) {
        return game + 1; // These are written in the tables, so they are short.
    }
    // Tuning level 35, game 7 gives 1035007, and measuring it 2035007. The ranges stay apart while
    // level and game are both below 1000.
    return (static_cast<int>(purpose) * kMostLevels + level) * kSeedsForLevel + game;
}

// The map must not be null. Later changes to the draft do not reach these files, so a changed row
// needs a new Trial.
Trial::Trial(const Draft& draft) : mode_(gameModeOf(draft.mode)), level_(draft.row.level) {
    folder_.write(levelFileName(draft.mode, level_), levelFileText(draft.mode, draft.row, *draft.map));
    folder_.write(pack::pathFileName(draft.row.map), pathFileText(*draft.map));
}

bot::Outcome Trial::play(std::int64_t seed, const bot::PlayOptions& options) const {
    Driver driver({.data = folder_.path() / "data",
                   .assets = folder_.path(),
                   .clock = bot::clockFor(seed),
                   .draw = false,
                   .keepSettings = false,
                   .journal = {}});
    bot::PlayOptions watchful = options;
    // The order of the chains is checked before the caller's own watch runs.
    watchful.watch = [&](GameLayer& field) {
        if (!bot::areChainsInOrder(field)) {
            throw std::runtime_error("a chain is out of order with seed " + std::to_string(seed) +
                                     ", in frame " + std::to_string(driver.frame()));
        }
        if (options.watch) {
            options.watch(field);
        }
    };
    bot::openLevel(driver, mode_, level_);
    return bot::playLevel(driver, seed, watchful);
}

} // namespace drova::tune

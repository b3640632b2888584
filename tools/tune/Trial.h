#pragma once

#include "bot/Play.h"
#include "drive/TemporaryFolder.h"
#include "pack/levels/LevelTable.h"
#include "pack/levels/Map.h"

namespace drova::tune {

/// One level, as its row stands at the moment.
struct Draft {
    pack::Mode mode;
    pack::LevelRow row;
    const pack::Map* map;

    std::string name() const { return nameOf(mode) + " " + std::to_string(row.level); }
    bool hasLimit() const { return row.maxTime > 0 || row.maxShots > 0; }
};

/// Each purpose has seeds of its own, so that a level is never measured on the games that it was tuned on.
enum class Purpose { Keeping, Tuning, Measuring };

/// The seed of a level's game number 0, 1, 2 and so on.
std::int64_t seedFor(Purpose purpose, int level, int game);
constexpr int kSeedsForLevel = 1000;

/// Plays a draft in the real game, each time on a fresh install, without packing it first.
class Trial {
public:
    explicit Trial(const Draft& draft);

    /// Throws std::runtime_error, naming the seed, when a chain falls out of order.
    bot::Outcome play(std::int64_t seed, const bot::PlayOptions& options = {}) const;

private:
    GameModes mode_;
    int level_;
    TemporaryFolder folder_;
};

} // namespace drova::tune

/*
 * Plays levels with the seeds kept in their tables, and checks that each is won and that its
 * result outlasts a relaunch. The levels are split into shards, and each level gets an empty data
 * folder. playToTheSavedResult() owns the first Driver, which is therefore gone before the second
 * one starts on the same folder.
 */
#include <gmock/gmock.h>

#include "bot/Play.h"
#include "drive/TemporaryFolder.h"
#include "pack/levels/LevelRules.h"
#include "services/AchivementManager.h"
#include "services/GameConfig.h"
#include "tune/Tables.h"

namespace drova {
namespace {

using testing::IsEmpty;

/// Each shard is a test of its own, so that they spread over the cores.
struct Shard {
    static constexpr int kLevels = 25;

    pack::Mode mode;
    int first;

    int last() const { return first + kLevels - 1; }
};

#ifdef __SANITIZE_ADDRESS__
constexpr int kStride = 19; // Two levels of each shard, among them both that show a help page.
#else
constexpr int kStride = 1;
#endif

constexpr int kFramesToSaveWithin = 30 * 60;

std::vector<Shard> allShards() {
    std::vector<Shard> shards;
    for (const pack::Mode mode : pack::kModes) {
        // Shards begin at 1, 26, 51 and so on, up to the mode's last level.
        for (int first = 1; first <= levelCount(mode); first += Shard::kLevels) {
            shards.push_back({mode, first});
        }
    }
    return shards;
}

/// The level's record, or in Arcade the run's total. It is 0 on a fresh install.
unsigned savedResult(GameModes mode, int level) {
    return mode == GAME_MODE_ARCADE ? GameConfig::getArcadeCurrentScore()
                                    : AchivementManager::sharedAchivementManager().getScore(mode, level);
}

void playToTheSavedResult(const DriverOptions& options, GameModes mode, int level, std::int64_t seed) {
    Driver driver(options);
    bot::openLevel(driver, mode, level);
    int framesOutOfOrder = 0;
    // Counted here and checked once after the game, so that a lasting disorder gives one failure
    // and not one for every frame.
    const auto checkOrder = [&](GameLayer& field) { framesOutOfOrder += !bot::areChainsInOrder(field); };
    const bot::Outcome outcome = bot::playLevel(driver, seed, {.watch = checkOrder});
    EXPECT_EQ(framesOutOfOrder, 0);
    ASSERT_TRUE(outcome.isWon()) << "If play was meant to change, run: drova-tune reseed";

    // The result stays 0 until the game records it. After 1800 frames the loop gives up without a
    // failure of its own, and the caller's check for a result above 0 has to report it.
    for (int frame = 0; frame < kFramesToSaveWithin && savedResult(mode, level) == 0; ++frame) {
        driver.step();
    }
    EXPECT_THAT(driver.events().errors, IsEmpty());
    EXPECT_THAT(driver.events().missing, IsEmpty());
}

using WinningSeeds = testing::TestWithParam<Shard>;

TEST_P(WinningSeeds, WinTheirLevelsAndTheResultsAreSaved) {
    const Shard shard = GetParam();
    const GameModes mode = tune::gameModeOf(shard.mode);
    const pack::LevelTable table = tune::Tables(DROVA_CONTENT).of(shard.mode);
    // With a stride of 19, the shard from 1 to 25 plays levels 1 and 20.
    for (int level = shard.first; level <= shard.last(); level += kStride) {
        SCOPED_TRACE(nameOf(shard.mode) + " " + std::to_string(level));
        // Levels count from 1 and rows from 0; at() throws if the row is not there.
        const std::optional<std::int64_t> seed = table.rows.at(level - 1).seed;
        ASSERT_TRUE(seed) << "Run: drova-tune reseed";

        // Made anew for each level, since a result left by an earlier one would end the wait for
        // the save too soon.
        const TemporaryFolder data;
        const DriverOptions options{.data = data.path(), .clock = bot::clockFor(*seed), .draw = false};
        playToTheSavedResult(options, mode, level, *seed);

        Driver relaunched(options);
        EXPECT_GT(savedResult(mode, level), 0U);
        EXPECT_THAT(relaunched.events().errors, IsEmpty());
    }
}

// GoogleTest wants unique names of letters, digits and underscores; the mode and first level tell
// the shards apart.
INSTANTIATE_TEST_SUITE_P(Levels, WinningSeeds, testing::ValuesIn(allShards()), [](const auto& info) {
    const Shard& shard = info.param;
    return nameOf(shard.mode) + "_" + std::to_string(shard.first) + "_to_" + std::to_string(shard.last());
});

} // namespace
} // namespace drova

/*
 * Tests the tuning of a level and the search for its winning seed, and then the workers that carry
 * out tasks. The tuning tests spoil the row of a sound draft, call the tuner and play or measure
 * what comes back. Each test gets a fixture of its own, so a changed row does not reach the next
 * one.
 */
#include "tune/Tuner.h"

#include <gmock/gmock.h>

#include <csignal>

#include "pack/Studio.h"
#include "pack/levels/MapShelf.h"
#include "tune/Curve.h"
#include "tune/Tally.h"
#include "tune/Workers.h"

namespace drova::tune {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class Tuner : public testing::Test {
protected:
    const pack::Studio studio{DROVA_CONTENT};
    const pack::Map map = pack::MapShelf(studio).read("orrery");
    // Declared last because members are built in order, and the draft takes the map's name and
    // address.
    Draft draft{pack::Mode::Puzzle,
                {.level = 1,
                 .map = map.name,
                 .ground = "1_starchart",
                 .colours = {1, 2, 3},
                 .speed = 60,
                 .target = 500},
                &map};
};

TEST_F(Tuner, MakesAHopelessAndHastyRowWhatTheCurveIntends) {
    draft.row.speed = 25;
    draft.row.target = 2500;
    draft.row.maxShots = 3;
    tuneLevel(draft).writeTo(draft.row);

    // Measured after writeTo(), so that the tuned row is judged and not the spoilt one.
    const Tally tally = measureLevel(draft, 10);
    EXPECT_GE(tally.bot.won, 9);
    EXPECT_NEAR(tally.seconds(), intentFor(draft).seconds, 15);
    EXPECT_GT(draft.row.maxShots, 0);
    EXPECT_EQ(draft.row.maxTime, 0);
}

TEST_F(Tuner, KeepsASeedThatWinsAndReplacesOneThatDoesNot) {
    draft.row.maxShots = 20;
    // Keyed by whether the seed won, so two entries mean one seed of each kind. If 100 and 101 win
    // and 102 loses, the loop stops there with 101 and 102.
    std::map<bool, std::int64_t> seedThat;
    for (std::int64_t seed = 100; seed < 200 && seedThat.size() < 2; ++seed) {
        seedThat[Trial(draft).play(seed).isWon()] = seed;
    }
    ASSERT_EQ(seedThat.size(), 2U);

    draft.row.seed = seedThat[true];
    EXPECT_EQ(findWinningSeed(draft), seedThat[true]);
    draft.row.seed = seedThat[false];
    EXPECT_TRUE(Trial(draft).play(findWinningSeed(draft).value()).isWon());
}

struct Chore {
    int number;
    std::string name() const { return "chore " + std::to_string(number); }
};

TEST(Workers, GiveResultsInOrderAndNameTheTaskThatKilledOne) {
    const Workers workers("Working", 3);
    const std::vector<Chore> chores{{1}, {2}, {3}, {4}};
    EXPECT_THAT(workers.map(chores, [](const Chore& chore) { return 10 * chore.number; }),
                ElementsAre(10, 20, 30, 40));

    // SIGKILL cannot be caught, so the worker has no chance to say which chore it had. The test
    // itself lives on only if the chore runs in another process.
    const auto crashOnThird = [](const Chore& chore) { return chore.number == 3 ? raise(SIGKILL) : 0; };
    EXPECT_THAT([&] { workers.map(chores, crashOnThird); },
                ThrowsMessage<std::runtime_error>(HasSubstr("chore 3")));
}

} // namespace
} // namespace drova::tune

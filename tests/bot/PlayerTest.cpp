/*
 * Plays whole levels with the automatic player and checks that it keeps to limits on its firing
 * rate and its sight. Each test hands playLevel a watch callback, which looks at the live
 * GameLayer during play and gathers evidence in locals of the test; the checks run on that
 * evidence once the level is over.
 */
#include <set>

#include "bot/Play.h"
#include "model/LevelFactory.h"
#include "playfield/GameLayer.h"
#include "support/GameTest.h"

namespace drova::bot {
namespace {

class Bot : public GameTest {
protected:
    /// Plays the first Puzzle level on that map.
    Outcome playOn(std::string_view map, const PlayOptions& how) {
        // Levels 1 to 499 are compared; if none has the map, level 500 is opened.
        int level = 1;
        while (level < 500 && LevelFactory::createLevel(GAME_MODE_PUZZLE, level).getPathId() != map) {
            ++level;
        }
        openLevel(driver(), GAME_MODE_PUZZLE, level);
        return playLevel(driver(), 1, how);
    }
};

TEST_F(Bot, ChangesBaseAndFiresAtMostOnceInSixTenthsOfASecond) {
    std::vector<std::int64_t> shotFrames;
    std::set<std::pair<float, float>> bases;
    const auto watch = [&](GameLayer& field) {
        // One call adds at most one entry, so two shots counted at once would give entries on
        // neighbouring calls.
        if (field.getStatisticsData().shootBubbleCount > std::ssize(shotFrames)) {
            shotFrames.push_back(driver().frame());
            bases.emplace(field.gun().position().x, field.gun().position().y);
        }
    };
    const Outcome outcome = playOn("gemini", {.watch = watch});

    EXPECT_GT(bases.size(), 1U);
    ASSERT_EQ(std::ssize(shotFrames), outcome.shots); // Shot limits are set by this count.
    for (std::size_t i = 1; i < shotFrames.size(); ++i) {
        // At 60 frames a second, 0.6 s is 36 frames.
        EXPECT_GE(shotFrames[i] - shotFrames[i - 1], 36);
    }
}

TEST_F(Bot, CannotSeeAMarbleUnderScenery) {
    int covered = 0;
    int seenThrough = 0;
    const auto watch = [&](GameLayer& field) {
        const Track& track = field.board().tracks().front();
        const Chain chain = look(field).chains.front();
        for (int i = 0; i < track.count(); ++i) {
            if (track.isCovered(track.ball(i).pathIndex)) {
                ++covered;
                seenThrough += chain[i].isSeen();
            }
        }
    };
    playOn("knot", {.withinSeconds = 10, .watch = watch});
    // With no covered marble, the next check would prove nothing.
    EXPECT_GT(covered, 0);
    EXPECT_EQ(seenThrough, 0);
}

} // namespace
} // namespace drova::bot

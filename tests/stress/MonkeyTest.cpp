/*
 * Tests the random player and its checks: the script recorded from a game must replay to the same
 * scene and progress, and broken states must be reported as faults. Both tests launch into a
 * temporary folder of their own.
 */
#include "stress/Monkey.h"

#include <gtest/gtest.h>

#include <sstream>

#include "drive/Commands.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "stress/Child.h"
#include "stress/Progress.h"

namespace drova::stress {
namespace {

class Stress : public testing::Test {
protected:
    TemporaryFolder folder;
    Trial trial{.seed = 1, .folder = folder.path()};
};

TEST_F(Stress, TheScriptOfARandomGamePlaysTheSameGame) {
    DriverOptions again{.data = folder.path() / "again", .draw = false};
    Json::Value scene;
    Figures progress;
    {
        Launch game(trial, {.shortLevels = false});
        // The replay starts from the first game's time, so that whatever depends on the clock
        // comes out alike.
        again.clock = wallClock().now();
        Monkey monkey(game, trial.dice);
        monkey.makeUpProgress();
        monkey.play(6'000);
        // Guards against an empty game, which would replay correctly without proving anything.
        ASSERT_GT(game.tally()["taps by the bot"], 0);
        scene = runCommand(game.driver(), "tree");
        progress = game.progress();
    }

    Driver replay(again);
    std::ifstream script(folder.path() / "1.drive");
    std::ostringstream replies;
    runScript(replay, script, replies);
    EXPECT_EQ(runCommand(replay, "tree"), scene);
    EXPECT_EQ(storedProgress(), progress);
}

TEST_F(Stress, ADisorderedChainAStandstillAndLostProgressAreFaults) {
    Launch game(trial, {.shortLevels = false});
    const auto openLevel = [&]() -> GameLayer& {
        game.command("open puzzle");
        do {
            game.frame();
        } while (!game.gameScreen()->gameLayer().isInPlay());
        return game.gameScreen()->gameLayer();
    };

    Track& track = openLevel().board().tracks().front();
    // The front ball is now at the very start of the path, behind the balls that should follow it.
    // A frame of no time must notice this.
    track.front().pathIndex = 0;
    EXPECT_THROW(game.frame(0), Fault);

    openLevel().holdPlay();
    // The first frame after the hold still passes; the standstill is a fault only once it has
    // lasted.
    game.frame();
    EXPECT_THROW(game.frame(60), Fault);

    // Setting a count back to 0 stands for progress that was lost.
    game.command("set play_level_times 0");
    EXPECT_THROW(game.progress(), Fault);
}

} // namespace
} // namespace drova::stress

/*
 * Checks what an Arcade attempt leaves behind when its program is killed in mid-game. The test
 * stores the settings, closes its own engine and lets a separate drive program play on the same
 * data folder; after the kill it launches again and compares the saved values with what the next
 * attempt shows.
 */
#include <gmock/gmock.h>

#include <csignal>

#include "engine/scene/ProgressTimer.h"
#include "services/GameConfig.h"
#include "support/FieldTest.h"
#include "support/Process.h"

namespace drova {
namespace {

/// An Arcade attempt played in a program of its own, which is killed once the shot's points are in.
class KilledArcadeRun : public ArcadeField {
protected:
    KilledArcadeRun() {
        level["level_score"] = 6000;
        level["props"].resize(1); // The whole upper chain goes with one shot, for 700 points.
    }

    void playAndKill() {
        writeLevel();
        GameConfig::setArcadeCurrentLevel(kLevel);
        close();
        const std::vector<std::string> script{
            "open arcade", "step 300", "tap 60 800", "step 300", "get arcade_current_bar", "step 100000000"};
        std::string input;
        for (const std::string& line : script) {
            input += line + "\n";
        }
        Process game({DROVA_DRIVE, "--data", dataFolder(), "--assets", assetFolder(), "--no-draw"}, input);
        // Five replies mean that the bar has been read and the last, very long step is under way,
        // so the kill comes in mid-game and not after the input has ended.
        ASSERT_TRUE(eventually([&] {
            return std::ranges::count(game.output(), '\n') == 5 || !game.isRunning();
        })) << game.errors();
        kill(game.id(), SIGKILL);
        // SIGKILL cannot be caught, so the program saves nothing on its way out.
        ASSERT_EQ(game.wait(), 128 + SIGKILL) << game.errors();
        launch();
    }

    float bar() const { return findNode<ProgressTimer>()->getPercentage(); }
};

TEST_F(KilledArcadeRun, TheNextAttemptShowsTheBarOfTheScoreThatItStartsFrom) {
    struct Attempt {
        const char* session;
        int levelScore;
        int barWhenKilled;
        int barShown;
    };
    // Of 6000 points, 700 are 11.67 percent, kept as 11; 300 + 700 are 16.67, kept as 16; 300
    // alone are 5.
    for (const Attempt& attempt : {Attempt{"", 0, 11, 0}, Attempt{"{}", 300, 16, 5}}) {
        SCOPED_TRACE(attempt.levelScore);
        open("menu");
        GameConfig::setArcadeSession(attempt.session);
        GameConfig::setArcadeCurrentLevelScore(attempt.levelScore);
        GameConfig::setArcadeCurrentBar(static_cast<float>(attempt.barShown));
        ASSERT_NO_FATAL_FAILURE(playAndKill());
        ASSERT_EQ(GameConfig::getArcadeCurrentBar(), attempt.barWhenKilled);
        ASSERT_EQ(GameConfig::getArcadeCurrentLevelScore(), attempt.levelScore);

        start();
        // The saved bar counts the shot but the saved score does not, so the bar has to follow the
        // score.
        EXPECT_EQ(field().getScore(), attempt.levelScore);
        EXPECT_EQ(bar(), attempt.barShown);
    }
}

} // namespace
} // namespace drova

/*
 * Starts a private X server, runs the program in a window there and plays it with xdotool. Each
 * test first closes the game in this process, then calls start(), sends input or signals and reads
 * the program's error output to see how far it has come. The window and the process may be used
 * only once start() has succeeded.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <thread>

#include "services/Config.h"
#include "support/FileContents.h"
#include "support/GameTest.h"
#include "support/Process.h"

namespace drova {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

/// The real program in a real window, on an X server of its own. An undrawn game in this process shows where
/// the buttons are, and reads the settings afterwards.
class RealWindow : public GameTest {
protected:
    void SetUp() override {
        // The server writes its display number and a line end once it is ready. Its death ends the
        // wait too, and the next line then reports the reason.
        ASSERT_TRUE(eventually([&] { return server_.output().ends_with('\n') || !server_.isRunning(); }));
        ASSERT_TRUE(server_.isRunning()) << server_.errors();
        display_ = "DISPLAY=:" + firstLine(server_.output());
    }

    void TearDown() override {
        game.reset();
        kill(server_.id(), SIGTERM);
        server_.wait();
        GameTest::TearDown();
    }

    // A failed ASSERT leaves only this method, so callers wrap it in ASSERT_NO_FATAL_FAILURE to
    // stop as well.
    void start(const std::string& screen) {
        // With an X display SDL starts D-Bus, which never frees one of its tables.
        writeAsset("known-leaks", "leak:libdbus\n");
        const std::string leaks = "LSAN_OPTIONS=suppressions=" + (assetFolder() / "known-leaks").native();
        game.emplace(std::vector<std::string>{"env", display_, leaks, "SDL_VIDEODRIVER=x11",
                                              "SDL_AUDIODRIVER=dummy", DROVA_PROGRAM, "--verbose", "--data",
                                              dataFolder(), "--screen", screen});
        ASSERT_TRUE(eventually([&] {
            window = firstLine(xdotool({"search", "--onlyvisible", "--name", "^Drova$"}));
            return !window.empty() || !game->isRunning();
        }));
        ASSERT_TRUE(game->isRunning()) << game->errors();
        xdotool({"windowfocus", window});
    }

    std::string xdotool(std::vector<std::string> command) const {
        command.insert(command.begin(), {"env", display_, "xdotool"});
        Process tool(command);
        tool.wait();
        return tool.output();
    }

    /// In a window of 900 x 568, where the game is half its size between borders of 290.
    void click(Point design) const {
        // The design's y runs upwards, the window's downwards. The middle, {320, 568}, becomes 290
        // + 160 = 450 and 568 - 284 = 284, the middle of the window.
        xdotool({"mousemove", "--window", window, formatText("%.0f", 290 + design.x / 2),
                 formatText("%.0f", 568 - design.y / 2), "click", "1"});
    }

    Point placeOf(std::string_view image) const {
        return screenCentre(*findAll(shown(byImage(image))).at(0));
    }

    /// The count of its main thread's wake-ups stands still.
    bool isAsleep() const {
        const auto wakeUps = [this] {
            const std::string status = contentsOf(formatText("/proc/%d/status", game->id()));
            // The text from there to the end also holds the count of involuntary switches, so both
            // must stand still.
            return status.substr(status.find("voluntary_ctxt_switches"));
        };
        const std::string before = wakeUps();
        std::this_thread::sleep_for(300ms);
        return wakeUps() == before;
    }

    std::optional<Process> game;
    std::string window;

private:
    static std::string firstLine(const std::string& text) { return text.substr(0, text.find('\n')); }

    // -displayfd 1 lets the server pick a free number and print it to its output; -noreset keeps
    // it from resetting when its last client, perhaps a short xdotool run, goes away.
    Process server_{
        {"Xvfb", "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp", "-noreset"}};
    std::string display_;
};

TEST_F(RealWindow, TheMouseAndEscapePlayTheLetterboxedGameToItsEnd) {
    // Learns where the buttons are; the Back key opens the dialog that holds the yes button.
    open("menu");
    const Point soundSwitch = placeOf("sound_disable.png");
    press(Key::Back);
    run(1);
    const Point yes = placeOf("yes_normal.png");
    close();

    ASSERT_NO_FATAL_FAILURE(start("menu"));
    // 720 * 640 / 1136 = 405.6, rounded to 406.
    EXPECT_THAT(xdotool({"getwindowgeometry", window}), HasSubstr("406x720"));
    xdotool({"windowsize", "--sync", window, "900", "568", "windowmove", window, "0", "0"});
    ASSERT_TRUE(eventually([&] { return game->errors().find("MenuScene onEnter") != std::string::npos; }));
    click(soundSwitch);
    xdotool({"key", "Escape"});
    // Clicks again and again, since the dialog may not be open yet at the first try.
    ASSERT_TRUE(eventually([&] {
        click(yes);
        return !game->isRunning();
    }));
    EXPECT_EQ(game->wait(), 0) << game->errors();

    launch();
    // The switch showed its disabled picture before, so the click on it must have been saved by
    // the program that has ended.
    EXPECT_TRUE(Config::isSoundOn());
}

TEST_F(RealWindow, TheMenuKeyReachesTheGameAsMenu) {
    // The pause button's click is heard, so the key's arrival is too.
    Config::setSound(true);
    close();
    ASSERT_NO_FATAL_FAILURE(start("puzzle"));
    const auto heard = [&](const char* line) { return game->errors().find(line) != std::string::npos; };
    ASSERT_TRUE(eventually([&] { return heard("PuzzleScene: transition did finish"); }));
    // No click may come before the key, or the one below would prove nothing.
    EXPECT_FALSE(heard("sounds/button.ogg"));
    xdotool({"key", "Menu"});
    EXPECT_TRUE(eventually([&] { return heard("sounds/button.ogg"); })) << game->errors();
    kill(game->id(), SIGTERM);
    EXPECT_EQ(game->wait(), 0) << game->errors();
}

TEST_F(RealWindow, MinimisedItSleepsAndClosingLeavesTheScreen) {
    close();
    ASSERT_NO_FATAL_FAILURE(start("menu"));
    ASSERT_TRUE(eventually([&] { return game->errors().find("MenuScene onEnter") != std::string::npos; }));

    xdotool({"windowunmap", "--sync", window});
    EXPECT_TRUE(eventually([&] { return isAsleep(); }));
    xdotool({"windowmap", "--sync", window});
    // Awake twice in a row, over about 0.6 s, so a single stray wake-up does not pass for running.
    EXPECT_TRUE(eventually([&] { return !isAsleep() && !isAsleep(); }));

    // SDL reports this signal as it does the window's close button.
    kill(game->id(), SIGTERM);
    EXPECT_EQ(game->wait(), 0) << game->errors();
    EXPECT_THAT(game->errors(), HasSubstr("MenuScene onExit"));
}

} // namespace
} // namespace drova

/*
 * Tests the desktop host and program from outside. One test asks a host object for its version
 * while the pictures change; the others start the built program as a process and read its exit
 * code and error output. The last one installs it into a temporary home first.
 */
#include <gmock/gmock.h>

#include "desktop/DesktopHost.h"
#include "desktop/FolderLock.h"
#include "support/Process.h"

namespace drova {
namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

TEST(Desktop, TheVersionChangesWithThePicturesAndNothingElse) {
    const TemporaryFolder assets;
    const auto version = [&] {
        // A new host for each question, so nothing remembered from the last answer can hide a
        // change.
        return DesktopHost({assets.path()}).call({"", "getPlatformVersion", "(I)I"}, std::array{0}).value();
    };
    assets.write("images/menu.webp", "first art");
    const int first = version();
    assets.write("images/menu.plist", "frames");
    EXPECT_GE(first, 0);
    EXPECT_EQ(version(), first);
    assets.write("images/menu.webp", "better art");
    EXPECT_NE(version(), first);
}

TEST(Desktop, WhatCannotStartSaysWhyAndFails) {
    const TemporaryFolder data;
    const auto expectRefusal = [&](std::vector<std::string> options, const char* reason) {
        // Goes in front of the options: env removes the display variables, so the program finds no
        // display wherever the tests run.
        options.insert(options.begin(),
                       {"env", "-u", "DISPLAY", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "-u",
                        "XDG_RUNTIME_DIR", DROVA_PROGRAM, "--data", data.path()});
        Process game(options);
        EXPECT_GT(game.wait(), 0);
        EXPECT_THAT(game.errors(), HasSubstr(reason));
    };
    expectRefusal({}, "no display");
    expectRefusal({"--screen", "attic"}, "puzzle-levels");
    // Taken only now, as it holds the data folder until the test ends and would get in the way of
    // the runs above.
    const FolderLock otherGame(data.path());
    expectRefusal({}, "already running");
}

TEST(Desktop, OnceInstalledItFindsItsFilesAndPlaysWithoutASoundDevice) {
    const TemporaryFolder home;
    Process install({DROVA_CMAKE, "--install", DROVA_BUILD_FOLDER, "--prefix", home.path() / "opt"});
    ASSERT_EQ(install.wait(), 0) << install.errors();

    // Started from /, the program can't find its files relative to the build. XDG_DATA_HOME must
    // be absolute to count, so the data goes to .local/share under HOME, as the last line checks.
    Process game({"env", "-C", "/", "XDG_DATA_HOME=relative", "HOME=" + home.path().native(),
                  "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=none", home.path() / "opt/bin/drova",
                  "--verbose"});
    const auto reachedMenu = [&] { return game.errors().find("MenuScene init") != std::string::npos; };
    ASSERT_TRUE(eventually([&] { return reachedMenu() || !game.isRunning(); }));
    kill(game.id(), SIGTERM);

    EXPECT_EQ(game.wait(), 0) << game.errors();
    EXPECT_THAT(game.errors(), HasSubstr("No sound device"));
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/drova/menu.png"));
}

} // namespace
} // namespace drova

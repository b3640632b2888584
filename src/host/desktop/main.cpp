// drova: the game in a desktop window.

#include <CLI/CLI.hpp>
#include <csignal>
#include <cstdio>

#include "app/AppDelegate.h"
#include "app/OpenScreen.h"
#include "desktop/DesktopHost.h"
#include "desktop/FolderLock.h"
#include "desktop/Folders.h"
#include "engine/Shell.h"

namespace drova {
namespace {

// An empty string stands for an option that was not given.
struct Arguments {
    std::string data;
    std::string assets;
    std::string screen;
    bool verbose = false;
};

// The parser keeps references to these fields and fills them while parsing, so the arguments must
// outlive it.
void describeOptions(CLI::App& parser, Arguments& arguments) {
    const auto names = screenNames();
    parser.set_version_flag("--version", "Drova " DROVA_VERSION);
    parser.add_option("--data", arguments.data, "Where progress is kept (default: ~/.local/share/drova)")
        ->type_name("DIR");
    parser.add_option("--assets", arguments.assets, "A folder to search before the packaged files")
        ->check(CLI::ExistingDirectory.description(""))
        ->type_name("DIR");
    parser.add_option("--screen", arguments.screen, "The screen to start on")
        ->check(CLI::IsMember(std::vector<std::string>(names.begin(), names.end())))
        ->type_name("NAME");
    parser.add_flag("--verbose", arguments.verbose, "Write the debug log to standard error");
}

// The order of the locals matters. They are destroyed in reverse, so the shell goes first, while
// the game and host it was given still exist, and the folder's lock is released last.
void play(const Arguments& arguments) {
    const ShellOptions options{
        .dataFolder = arguments.data.empty() ? defaultDataFolder() : std::filesystem::path(arguments.data),
        .assetFolders = assetFolders(arguments.assets),
        .journal = {.verbose = arguments.verbose},
    };
    // Taken before the shell is built, so a second game on the same folder stops here with an
    // exception that main reports.
    const FolderLock lock(options.dataFolder);
    AppDelegate game;
    DesktopHost host(options.assetFolders);
    Shell shell(options, game, host);
    // Opened once the shell exists but before its loop starts.
    if (!arguments.screen.empty()) {
        openScreen(arguments.screen);
    }
    shell.run();
}

} // namespace
} // namespace drova

int main(int argc, char** argv) try {
    CLI::App parser("Drova, a marble shooter in brass and glass.", "drova");
    drova::Arguments arguments;
    drova::describeOptions(parser, arguments);
    // Returns from main by itself, with the parser's exit code, on a bad option and also after
    // --help or --version.
    CLI11_PARSE(parser, argc, argv);

    // A write over the user's file-size limit should fail like one to a full disk, not end the game.
    std::signal(SIGXFSZ, SIG_IGN);
    drova::play(arguments);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    std::fprintf(stderr, "drova: %s\n", error.what());
    return EXIT_FAILURE;
}

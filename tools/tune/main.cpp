/*
 * Turns the command line into workshop options and runs one of three commands on the chosen
 * levels. Parsing comes first and rejects bad values before any content is read; errors from the
 * workshop are then printed and become a failing exit status.
 */
#include <CLI/CLI.hpp>
#include <iostream>

#include "tune/Workshop.h"

int main(int argc, char** argv) {
    using namespace drova;

    tune::Workshop::Options options{.content = "content"};
    std::string mode;
    std::vector<int> levels;
    int games = 20;
    std::filesystem::path page;

    std::map<std::string, pack::Mode> modes;
    for (const pack::Mode each : pack::kModes) {
        modes[nameOf(each)] = each;
    }

    CLI::App app("Tunes and measures Drova's levels by having a bot play them.");
    // Exactly one command is required. Subcommands inherit fallthrough when they are created, so
    // it must be set before they are added; it lets shared options follow the command, as in "tune
    // --levels 3 9".
    app.require_subcommand(1)->fallthrough();
    app.add_option("--content", options.content, "The sources")->capture_default_str();
    auto* modeOption = app.add_option("--mode", mode, "Only this mode")->check(CLI::IsMember(modes));
    auto* levelsOption =
        app.add_option("--levels", levels, "Only this level, or those from one to another")->expected(1, 2);
    app.add_option("-j,--jobs", options.workers, "How many games run at once");
    auto* tune =
        app.add_subcommand("tune", "Set speeds, targets, goal amounts, limits, normal times and seeds");
    auto* reseed = app.add_subcommand("reseed", "Replace the seeds that no longer win");
    auto* measure =
        app.add_subcommand("measure", "Play other games than those tuned on, and print the results");
    measure->add_option("--games", games, "The bot's games on each level")
        ->capture_default_str()
        ->check(CLI::Range(2, tune::kSeedsForLevel));
    // The page takes figures for all levels, so it cannot be combined with options that narrow the
    // choice.
    measure->add_option("--page", page, "Write the figures into this page, and the plot beside it")
        ->check(CLI::ExistingFile)
        ->excludes(modeOption, levelsOption);
    CLI11_PARSE(app, argc, argv);

    // IsMember has already checked the name against the map's keys, so this lookup adds no entry.
    // Left empty, the mode stays unset and all are used.
    if (!mode.empty()) {
        options.mode = modes[mode];
    }
    if (!levels.empty()) {
        // A single value is both front and back: "--levels 7" gives 7 to 7, and "--levels 3 9"
        // gives 3 to 9.
        options.first = levels.front();
        options.last = levels.back();
    }
    try {
        // The constructor reads the content folder, so it belongs inside the try as well.
        tune::Workshop workshop(options);
        if (*tune) {
            workshop.tune();
        } else if (*reseed) {
            workshop.reseed();
        } else {
            workshop.measure(games, page);
        }
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

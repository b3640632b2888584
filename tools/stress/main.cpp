// drova-stress: ill-treats the whole game, seed by seed. scripts/stress builds it and chooses the sizes.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "stress/Trials.h"

int main(int argc, char** argv) try {
    using namespace drova::stress;
    // The keys are also the words the command line accepts, so the lookup after the parse finds
    // its function.
    const std::map<std::string, void (*)(Trial&)> runs{
        {"input", tryRandomInput},
        {"kills", tryKills},
        {"disk", tryBadDisk},
    };
    std::string run;
    std::string folder;
    RunOptions options;

    CLI::App parser("Tries to break Drova.");
    parser.add_option("run", run, "What to try")->required()->check(CLI::IsMember(runs));
    parser.add_option("--folder", folder, "Where to work, and to keep what fails")->required();
    parser.add_option("--seed", options.firstSeed, "The first trial's seed")->check(CLI::NonNegativeNumber);
    parser.add_option("--trials", options.trials, "How many seeds to try")->check(CLI::PositiveNumber);
    parser.add_option("--jobs", options.jobs, "How many at a time")->check(CLI::PositiveNumber);
    // A repeated option takes its last value instead of being an error, so a caller can append a
    // second --seed or --jobs to override the first. This has to come before the parse.
    for (CLI::Option* option : parser.get_options()) {
        option->take_last();
    }
    CLI11_PARSE(parser, argc, argv);
    options.folder = folder;

    // By default this signal ends a process that writes past its file size limit. Ignored, it lets
    // the write fail with EFBIG instead, and child processes inherit that.
    std::signal(SIGXFSZ, SIG_IGN);
    return runTrials(options, runs.at(run)) ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "drova-stress: " << error.what() << '\n';
    return EXIT_FAILURE;
}

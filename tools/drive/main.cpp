// drova-drive: the game with no display, on a virtual clock, one command at a time.

#include <CLI/CLI.hpp>
#include <csignal>
#include <iostream>

#include "drive/Commands.h"
#include "drive/Driver.h"

int main(int argc, char** argv) try {
    constexpr std::int64_t kLatestClock = std::int64_t{1} << 48;
    drova::DriverOptions options;
    std::string data;
    std::string assets;
    bool noDraw = false;

    CLI::App parser("Plays Drova from commands on standard input, answering each with a line of JSON.");
    parser.add_option("--data", data, "The writable folder")->required()->type_name("DIR");
    parser.add_option("--assets", assets, "A folder to search before the packaged files")->type_name("DIR");
    parser.add_option("--clock", options.clock, "The wall clock at launch, which also seeds the game")
        ->check(CLI::Range(-kLatestClock, kLatestClock).description(""))
        ->capture_default_str()
        ->type_name("SECONDS");
    parser.add_flag("--no-draw", noDraw, "No window, textures or audio device");
    CLI11_PARSE(parser, argc, argv);
    options.data = data;
    options.assets = assets;
    options.draw = !noDraw;

    // A write that is refused must fail, and leave the game to close properly.
    std::signal(SIGXFSZ, SIG_IGN);
    std::signal(SIGPIPE, SIG_IGN);

    drova::Driver driver(options);
    drova::runScript(driver, std::cin, std::cout);
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::cerr << "drova-drive: " << error.what() << '\n';
    return EXIT_FAILURE;
}

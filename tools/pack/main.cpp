/*
 * Packs the sources of the content folder into the assets folder, or with --map-sheet only draws
 * the maps. main settles the folders, builds the Studio and registers the marble painter; pack
 * then collects the jobs of every kind into one list and hands it to runJobs. Failures end as
 * lines on the error stream and a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "pack/FontJobs.h"
#include "pack/PictureJobs.h"
#include "pack/Runner.h"
#include "pack/TrueTypeJobs.h"
#include "pack/levels/LevelJobs.h"
#include "pack/levels/MapSheet.h"
#include "pack/play/Marble.h"
#include "pack/play/ParticleJobs.h"
#include "pack/sound/SoundJobs.h"

namespace {

using namespace drova::pack;

int pack(const Folders& folders, const Studio& studio, unsigned threads) {
    std::vector<Job> jobs;
    addSoundJobs(folders, jobs);
    addParticleJobs(folders, studio, jobs);
    addPictureJobs(folders, studio, jobs);
    addLevelJobs(folders, studio, jobs);
    addFontJobs(folders, studio, jobs);
    addTrueTypeJobs(folders, jobs);

    // The ledger lies beside the assets folder, not in it: /out/assets gives /out/assets.ledger.
    // That needs a path without a closing slash, which canonical in main provides.
    const RunSettings settings{folders.assets.string() + ".ledger", "/proc/self/exe", threads};
    const RunResult result = runJobs(jobs, settings, std::cout);
    for (const std::string& error : result.errors) {
        std::cerr << "error: " << error << '\n';
    }
    return result.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv) {
    Folders folders;
    unsigned threads = std::thread::hardware_concurrency();
    std::filesystem::path mapSheet;
    std::vector<std::string> maps;
    CLI::App app("Turns Drova's art, sound and levels into the files that the game loads.");
    app.add_option("content", folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", folders.assets, "Where the packed files go")->required();
    app.add_option("-j,--jobs", threads, "How many jobs run at once");
    auto* sheet =
        app.add_option("--map-sheet", mapSheet, "Draw the maps into this picture, and pack nothing");
    app.add_option("--map", maps, "The maps to draw, if not all")->needs(sheet);
    CLI11_PARSE(app, argc, argv);

    try {
        // One spelling for each folder, because the ledger knows files by their names.
        std::filesystem::create_directories(folders.assets);
        // canonical fails on a path that does not exist, which is why the assets folder is created
        // first.
        folders = {canonical(folders.content), canonical(folders.assets)};

        Studio studio(folders.content);
        // pack takes the studio as const, so a painter has to be added before the jobs are
        // collected.
        studio.addPainter("marble", prepareMarble);
        if (*sheet) {
            writeMapSheet(studio, maps, mapSheet);
            return EXIT_SUCCESS;
        }
        return pack(folders, studio, threads);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

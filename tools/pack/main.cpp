#include <CLI/CLI.hpp>
#include <iostream>
#include <thread>

#include "pack/FontJobs.h"
#include "pack/PictureJobs.h"
#include "pack/Runner.h"
#include "pack/levels/LevelJobs.h"
#include "pack/play/Marble.h"
#include "pack/play/ParticleJobs.h"
#include "pack/sound/SoundJobs.h"

namespace {

using namespace drova::pack;

int pack(const Folders& folders, unsigned threads) {
    Studio studio(folders.content);
    studio.addPainter("marble", prepareMarble);

    std::vector<Job> jobs;
    addSoundJobs(folders, jobs);
    addParticleJobs(folders, studio, jobs);
    addPictureJobs(folders, studio, jobs);
    addLevelJobs(folders, studio, jobs);
    addFontJobs(folders, studio, jobs);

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
    CLI::App app("Turns Drova's art, sound and levels into the files that the game loads.");
    app.add_option("content", folders.content, "The sources")->required()->check(CLI::ExistingDirectory);
    app.add_option("assets", folders.assets, "Where the packed files go")->required();
    app.add_option("-j,--jobs", threads, "How many jobs run at once");
    CLI11_PARSE(app, argc, argv);

    try {
        // One spelling for each folder, because the ledger knows files by their names.
        std::filesystem::create_directories(folders.assets);
        return pack({canonical(folders.content), canonical(folders.assets)}, threads);
    } catch (const std::exception& error) {
        std::cerr << "error: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}

/*
 * Measures launches: a first one, which converts pictures, a later one up to the splash picture,
 * and an undrawn one inside this process. The first runs a Driver here until SplashScene is
 * reached, while the later one and its floor are separate programs, started through a shell and
 * timed until they write. These works time themselves through time(), which keeps their
 * preparation and cleaning up out of the result.
 */
#include <SDL_image.h>

#include <chrono>
#include <cstdio>

#include "Figure.h"
#include "desktop/Folders.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"

namespace drova {
namespace {

namespace fs = std::filesystem;

// Sets the time of one iteration, so it is called once in each, and the figure must be added with
// manualTime.
void time(benchmark::State& state, const auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    state.SetIterationTime(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
}

void runToSplash(Driver& driver) {
    while (driver.screenName() != "SplashScene") {
        driver.step();
    }
}

/// The pictures that a first launch converts, by their names without a suffix.
std::vector<std::string> installInto(const fs::path& data) {
    Driver driver({.data = data});
    runToSplash(driver);
    std::vector<std::string> converted;
    for (const auto& file : fs::directory_iterator(data)) {
        if (file.path().extension() == ".png") {
            converted.push_back(file.path().stem());
        }
    }
    return converted;
}

void convertPictures(benchmark::State& state) {
    for (auto _ : state) {
        // A new folder for each iteration, because in a used one the pictures would be converted
        // already. The driver is also built before the clock starts.
        const TemporaryFolder data;
        Driver driver({.data = data.path()});
        time(state, [&] { runToSplash(driver); });
    }
    // One more installation, outside the loop, just to count the pictures.
    state.counters["pictures"] = static_cast<double>(installInto(TemporaryFolder().path()).size());
}

void decodePictures(benchmark::State& state) {
    // The temporary folder lasts until installInto returns, which is enough, as only names are
    // kept.
    const auto names = installInto(TemporaryFolder().path());
    for (auto _ : state) {
        time(state, [&] {
            for (const std::string& name : names) {
                SDL_FreeSurface(IMG_Load((packagedFolder() / "images" / (name + ".webp")).c_str()));
            }
        });
    }
}

/// From starting a program, with the loading of its libraries, to the first line that it writes.
void timeToFirstLine(benchmark::State& state, const char* command) {
    // The shell that popen starts inherits this, so the commands can write $BUILD.
    setenv("BUILD", DROVA_BUILD_FOLDER, 1);
    for (auto _ : state) {
        std::FILE* output = nullptr;
        bool answered = false;
        time(state, [&] {
            output = popen(command, "r");
            // Blocks until the program has written its first byte, which stops the clock. Its
            // shutdown is not counted.
            answered = output && std::fgetc(output) != EOF;
        });
        // pclose comes before the check of the answer, so that the child is waited for even when
        // it wrote nothing.
        if (!output || pclose(output) != 0 || !answered) {
            return state.SkipWithError("the program failed");
        }
    }
}

// The very first frame is black; the second shows the splash picture.
void launchAgain(benchmark::State& state) {
    const TemporaryFolder data;
    // Converts the pictures beforehand, so that each measured launch is a later one.
    installInto(data.path());
    setenv("DATA", data.path().c_str(), 1);
    timeToFirstLine(state, R"(echo step 2 | "$BUILD/drova-drive" --data "$DATA")");
}

void openEmptyWindow(benchmark::State& state) {
    timeToFirstLine(state, R"("$BUILD/drova-empty-window" </dev/null)");
}

void launchUndrawn(benchmark::State& state) {
    const TemporaryFolder data;
    for (auto _ : state) {
        // The driver dies at the end of the loop's body, so closing is part of the time.
        const Driver driver({.data = data.path(), .draw = false, .keepSettings = false, .journal = {}});
    }
}

const bool added[] = {
    addFigure({"First launch: convert the pictures", convertPictures, "only decoding them", decodePictures,
               "under 1.5 s", true}),
    addFigure({"Later launch: to the splash picture", launchAgain, "an empty SDL window", openEmptyWindow,
               "within 150 ms of the floor", true}),
    addFigure({"Undrawn launch and close, in process", launchUndrawn}),
};

} // namespace
} // namespace drova

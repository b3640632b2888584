/*
 * Times how long PathFactory takes to turn a file with two paths into points, against parsing the
 * same JSON alone. Both read the file into memory before their loops, so the disk has no part in
 * either time.
 */
#include <json/reader.h>

#include <sstream>

#include "Figure.h"
#include "desktop/Folders.h"
#include "drive/Driver.h"
#include "drive/TemporaryFolder.h"
#include "model/PathFactory.h"
#include "support/FileContents.h"

namespace drova {
namespace {

/// The largest of the packaged files that have two paths.
std::string twoPathFile() {
    std::string largest;
    for (const auto& file : std::filesystem::directory_iterator(packagedFolder() / "paths")) {
        std::string bytes = contentsOf(file);
        // Looks only for the text, without parsing. If no file contains it, the result is an empty
        // string.
        if (bytes.find("path2") != std::string::npos && bytes.size() > largest.size()) {
            largest = std::move(bytes);
        }
    }
    return largest;
}

void samplePaths(benchmark::State& state) {
    const TemporaryFolder data;
    const Driver driver({.data = data.path(), .draw = false, .journal = {}});
    const std::string bytes = twoPathFile();
    // Declared outside the loop, so that the last result can be checked after it.
    PathManager paths;
    for (auto _ : state) {
        paths = PathFactory::parse(bytes, "two paths");
    }
    const Path* first = paths.randomPath("path1");
    const Path* second = paths.randomPath("path2");
    // Turns a run that found nothing to sample into a failure, where it would otherwise show a
    // very good time.
    if (!first || !second) {
        return state.SkipWithError("no file has two paths");
    }
    state.counters["points"] = first->size() + second->size();
}

void parseOnly(benchmark::State& state) {
    const std::string bytes = twoPathFile();
    for (auto _ : state) {
        Json::Value document;
        std::istringstream(bytes) >> document;
        benchmark::DoNotOptimize(document);
    }
}

const bool added =
    addFigure({"Sample a two-path file", samplePaths, "only parsing its JSON", parseOnly, "under 10 ms"});

} // namespace
} // namespace drova

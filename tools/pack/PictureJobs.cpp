/*
 * Makes the jobs for pictures: one for each sheet, which packs many frames into one picture with a
 * list beside it, and one for each line of a files recipe. Drawings are prepared while the jobs
 * are collected, because a job has to name its inputs up front; painting waits for run, which
 * works on its own copies.
 */
#include "pack/PictureJobs.h"

#include <optional>
#include <set>

#include "pack/Files.h"
#include "pack/PictureFile.h"
#include "pack/Recipe.h"
#include "pack/Sheet.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;

// Empty when not given, which leaves the choice to writePicture.
std::optional<int> qualityOf(const Recipe::Entry& entry) {
    if (!entry.parameters.has("quality")) {
        return std::nullopt;
    }
    return static_cast<int>(entry.parameters.number("quality"));
}

Job sheetJob(const Folders& folders, const Studio& studio, const fs::path& file) {
    const Recipe recipe(studio, file);
    const Recipe::Entry& header = recipe.find("sheet");
    const fs::path picture = folders.assets / header.source;
    const fs::path list = header.parameters.has("list") ? folders.assets / header.parameters.text("list")
                                                        : fs::path(picture).replace_extension(".plist");

    // A set, because frames may share files.
    std::set<fs::path> inputs(recipe.files().begin(), recipe.files().end());
    std::vector<std::string> names;
    std::vector<Artwork> frames;
    for (const Recipe::Entry& entry : recipe.entries()) {
        // The header is an entry of the same recipe, told apart by its address; it is not a frame.
        if (&entry != &header) {
            names.push_back(entry.name);
            frames.push_back(entry.prepare(studio));
            inputs.insert(frames.back().inputs.begin(), frames.back().inputs.end());
        }
    }

    // names and frames were filled together and bitmaps keeps their order, so a name and its
    // bitmap have the same position.
    const auto run = [=, quality = qualityOf(header)] {
        std::vector<Bitmap> bitmaps;
        for (const Artwork& frame : frames) {
            bitmaps.push_back(frame.paint().bitmap());
        }
        const Sheet sheet = blaming(file, [&] { return Sheet(bitmaps); });
        writePicture(picture, sheet.bitmap(), quality);
        writeFile(list, sheet.frameList(names, picture.filename()));
    };
    return {header.source, {inputs.begin(), inputs.end()}, {picture, list}, run};
}

Job fileJob(const Folders& folders, const Studio& studio, const Recipe::Entry& entry) {
    const fs::path source = folders.content / entry.source;
    const fs::path output = folders.assets / entry.name;
    // Sources that are neither SVG files nor marked with @ are copied as they are; for those, a
    // quality has no effect.
    if (!entry.source.starts_with('@') && source.extension() != ".svg") {
        return copyJob(folders, source, entry.name);
    }
    Artwork artwork = entry.prepare(studio);
    // The line's parameters come from the recipe, so a change there must run the job again.
    artwork.inputs.push_back(entry.file);
    return {entry.name, artwork.inputs, {output}, [=, quality = qualityOf(entry)] {
                writePicture(output, artwork.paint().bitmap(), quality);
            }};
}

} // namespace

void addPictureJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs) {
    for (const fs::path& file : findFiles(folders.content, ".sheet")) {
        jobs.push_back(sheetJob(folders, studio, file));
    }
    for (const fs::path& file : findFiles(folders.content, ".files")) {
        const Recipe recipe(studio, file);
        for (const Recipe::Entry& entry : recipe.entries()) {
            jobs.push_back(fileJob(folders, studio, entry));
        }
    }
}

} // namespace drova::pack

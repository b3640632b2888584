/*
 * Builds the jobs that turn maps, level tables and grounds into assets. The grounds and the Arcade
 * table are read while the list is built, because they decide which pictures there are; maps are
 * read and checked only when a job runs. The run functions outlive addLevelJobs, so they capture
 * copies and share one map shelf through a shared pointer.
 */
#include "pack/levels/LevelJobs.h"

#include <memory>
#include <set>

#include "pack/Files.h"
#include "pack/PictureFile.h"
#include "pack/levels/Grounds.h"
#include "pack/levels/LevelFiles.h"
#include "pack/levels/LevelRules.h"
#include "pack/levels/MapRules.h"
#include "pack/levels/MapShelf.h"

namespace drova::pack {
namespace {

namespace fs = std::filesystem;
using Shelf = std::shared_ptr<const MapShelf>;

constexpr int kGroundQuality = 88;

// Puts all the faults into one SourceError, a line for each, and does nothing if there are none.
void refuseAny(const fs::path& file, const std::vector<std::string>& faults) {
    std::string reasons;
    for (const std::string& fault : faults) {
        reasons += (reasons.empty() ? "" : "\n    ") + fault;
    }
    if (!faults.empty()) {
        throw SourceError(file, reasons);
    }
}

fs::path tableFile(const Folders& folders, Mode mode) {
    return folders.content / "levels" / (nameOf(mode) + ".levels");
}

LevelTable readTable(const Folders& folders, Mode mode) {
    const fs::path file = tableFile(folders, mode);
    LevelTable table = parseLevelTable(mode, file, readFile(file));
    // tableJob promises one output for each level up to levelCount before it has seen the table,
    // so a table of another length must not get through.
    if (std::ssize(table.rows) != levelCount(mode)) {
        throw SourceError(file, "has " + std::to_string(table.rows.size()) + " levels, but the game offers " +
                                    std::to_string(levelCount(mode)));
    }
    return table;
}

Job pathJob(const Folders& folders, const Shelf& shelf, const std::string& name) {
    const fs::path output = folders.assets / pathFileName(name);
    Job job{pathFileName(name), shelf->sceneryInputs(), {output}};
    job.inputs.push_back(shelf->file(name));
    job.run = [=] {
        const Map map = shelf->read(name);
        // The check comes before the write, so a map with faults never replaces a path file.
        refuseAny(shelf->file(name), mapFaults(map));
        writeFile(output, pathFileText(map));
    };
    return job;
}

Job tableJob(const Folders& folders, const Shelf& shelf, const std::set<std::string>& grounds, Mode mode) {
    Job job{"level/" + nameOf(mode), shelf->sceneryInputs()};
    job.inputs.push_back(tableFile(folders, mode));
    job.inputs.push_back(groundList(folders.content));
    // The rows are not read until the job runs, so every map on the shelf counts as an input.
    for (const std::string& name : shelf->names()) {
        job.inputs.push_back(shelf->file(name));
    }
    for (int level = 1; level <= levelCount(mode); ++level) {
        job.outputs.push_back(folders.assets / levelFileName(mode, level));
    }
    job.run = [=] {
        std::map<std::string, Map> maps;
        LevelStock stock{.grounds = grounds};
        for (const std::string& name : shelf->names()) {
            maps[name] = shelf->read(name);
            stock.pathsOfMap[name] = static_cast<int>(maps[name].paths.size());
        }
        const LevelTable table = readTable(folders, mode);
        // Must come before the loop: it proves that each row's map exists, whereas maps[row.map]
        // would silently add an empty map for an unknown name.
        refuseAny(tableFile(folders, mode), levelFaults(table, stock));
        for (const LevelRow& row : table.rows) {
            writeFile(folders.assets / levelFileName(mode, row.level),
                      levelFileText(mode, row, maps[row.map]));
        }
    };
    return job;
}

// The plain ground and all its grooved copies are one job, because drawing the ground is the slow part.
Job groundJob(const Folders& folders, const Shelf& shelf, const Ground& ground, const LevelTable& arcade) {
    // Holds a reference to folders, so it may be used only while the job is built and not inside
    // run.
    const auto fileOf = [&](const std::string& name) { return folders.assets / "images" / (name + ".webp"); };
    // Keyed by map, so several levels with the same map on this ground share one picture.
    std::map<std::string, fs::path> grooved;
    for (const LevelRow& row : arcade.rows) {
        // A map that does not exist is the table job's to report.
        if (row.ground == ground.name && shelf->has(row.map)) {
            grooved[row.map] = fileOf(backgroundOf(Mode::Arcade, row));
        }
    }
    const fs::path plain = fileOf(plainBackground(ground.name));
    Job job{"images/" + plainBackground(ground.name), ground.artwork.inputs, {plain}};
    for (const auto& [map, file] : grooved) {
        job.inputs.push_back(shelf->file(map));
        job.outputs.push_back(file);
    }
    job.run = [=] {
        // Painted once; withGrooves draws on a copy, so the tracks of one map do not show up in
        // the next.
        const Picture picture = ground.artwork.paint();
        writePicture(plain, picture.bitmap(), kGroundQuality);
        for (const auto& [map, file] : grooved) {
            writePicture(file, withGrooves(picture, ground.groove, shelf->read(map)).bitmap(),
                         kGroundQuality);
        }
    };
    return job;
}

Job colourTableJob(const Folders& folders, const std::vector<Ground>& grounds) {
    const std::string name = "level/pc.json";
    // The run only formats the grounds captured here. The files that their colours come from are
    // still inputs, so that a change to them counts.
    return {name, {groundList(folders.content), folders.content / "palette"}, {folders.assets / name}, [=] {
                writeFile(folders.assets / name, colourTableText(grounds));
            }};
}

} // namespace

void addLevelJobs(const Folders& folders, const Studio& studio, std::vector<Job>& jobs) {
    const auto shelf = std::make_shared<const MapShelf>(studio);
    const std::vector<Ground> grounds = readGrounds(studio);
    // A table that cannot be parsed, or has the wrong number of levels, throws here, before any
    // job has joined the list.
    const LevelTable arcade = readTable(folders, Mode::Arcade);

    std::set<std::string> groundNames;
    for (const Ground& ground : grounds) {
        groundNames.insert(ground.name);
        jobs.push_back(groundJob(folders, shelf, ground, arcade));
    }
    jobs.push_back(colourTableJob(folders, grounds));
    for (const std::string& name : shelf->names()) {
        jobs.push_back(pathJob(folders, shelf, name));
    }
    // Comes after the loop over the grounds, because each table job copies groundNames and needs
    // the full set.
    for (const Mode mode : kModes) {
        jobs.push_back(tableJob(folders, shelf, groundNames, mode));
    }
}

} // namespace drova::pack

/*
 * Builds the named lines of a map and attaches their colours. create reads the path file,
 * parseLines turns each outline into a centre line with its side lines, and createPathBgParams
 * then adds the colour sets from a second file to the same manager. The colours come last because
 * they need a manager to go into, and a map without a readable table still keeps its lines.
 */
#include "model/PathBgFactory.h"

#include <array>

#include "engine/core/Log.h"
#include "model/PathFile.h"

namespace drova {

namespace {

constexpr const char* kColourTable = "level/pc.json";

/// How far each side line lies from the centre line, in points.
constexpr std::array<int, PathBgManager::kSideLines> kOffsets{2, 4, 6, 8, 10, 12, 14, 15, 17, 18, 19};

/// Every control point but the last.
std::vector<KeyPoint> keyPointsOf(const pathfile::Outline& outline) {
    std::vector<KeyPoint> keyPoints;
    // Comparing i + 1 avoids size() - 1, which would wrap round for an empty list. Five controls
    // give four key points; one or none gives none.
    for (std::size_t i = 0; i + 1 < outline.controls.size(); ++i) {
        keyPoints.push_back(KeyPoint::create(toScreen(outline.controls[i])));
    }
    return keyPoints;
}

// The result has key points but no points, so its size() is 0 and keyPointCount() is the count to
// go by.
Path lineThrough(std::vector<KeyPoint> keyPoints) {
    Path line;
    line.setKeyPoints(std::move(keyPoints));
    return line;
}

void addLines(PathBgManager& manager, int track, const std::vector<KeyPoint>& centre) {
    manager.addPath(PathBgManager::centreLineName(track), lineThrough(centre));
    for (const bool side : {PathBgManager::kSideR, PathBgManager::kSideL}) {
        for (int line = 1; line <= PathBgManager::kSideLines; ++line) {
            manager.addPath(
                PathBgManager::sideLineName(track, side, line),
                lineThrough(PathBgManager::createPathMiddlePoints(centre, side, kOffsets[line - 1])));
        }
    }
}

PathBgParams colourSetOf(JsonField entry) {
    PathBgParams colours = PathBgParams::create();
    colours.setPathM(entry["pathM"].asText());
    for (int line = 1; line <= PathBgParams::kSideColours; ++line) {
        colours.setPathR(line, entry["pathR" + std::to_string(line)].asText());
        colours.setPathL(line, entry["pathL" + std::to_string(line)].asText());
    }
    colours.setLineWidth(entry["linewidth"].asInt());
    return colours;
}

} // namespace

PathBgManager PathBgFactory::create(std::string_view name) {
    const std::string file = pathfile::nameFor(name);
    const std::optional<std::string> bytes = pathfile::read(file);
    // An unread file and bytes that parseLines refuses both end as nullopt, so one test covers
    // them.
    std::optional<PathBgManager> manager = bytes ? parseLines(*bytes, file) : std::nullopt;
    if (!manager) {
        return {};
    }
    createPathBgParams(*manager);
    pathfile::logEnd();
    // The value inside an optional is not moved by a plain return; without std::move it would be
    // copied.
    return std::move(*manager);
}

void PathBgFactory::createPathBgParams(PathBgManager& manager) {
    // If the table cannot be read, the manager keeps the colour sets it had.
    if (const std::optional<std::string> bytes = pathfile::read(kColourTable)) {
        manager.setPathBgParams(parseColours(*bytes, kColourTable));
    }
}

std::optional<PathBgManager> PathBgFactory::parseLines(std::string_view bytes, std::string_view source) {
    const JsonDocument document(bytes, source);
    if (!pathfile::beginReading(document)) {
        return std::nullopt;
    }
    const std::vector<pathfile::Outline> outlines = pathfile::outlinesOf(document);
    PathBgManager manager;
    // Outlines past the second are ignored. A file with none still gives a manager, though an
    // empty one, and not nullopt.
    for (int track = 0; track < PathBgManager::kTracks && track < std::ssize(outlines); ++track) {
        addLines(manager, track, keyPointsOf(outlines[track]));
    }
    return manager;
}

std::vector<PathBgParams> PathBgFactory::parseColours(std::string_view bytes, std::string_view source) {
    const JsonDocument document(bytes, source);
    if (!pathfile::beginReading(document)) {
        return {};
    }
    const std::vector<JsonField> entries = document.root()["bgs"].items();
    logDebug("Total PathBgParams Size:%d", static_cast<int>(entries.size()));
    std::vector<PathBgParams> table;
    for (JsonField entry : entries) {
        table.push_back(colourSetOf(entry));
    }
    pathfile::logEnd();
    return table;
}

} // namespace drova

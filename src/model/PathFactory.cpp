/*
 * Turns the JSON of a path file into a PathManager. The bytes become outlines of control points,
 * each outline is sampled into a Path, and the paths are thinned together at the end. A failed
 * read or parse, or too many samples, gives an empty manager rather than some of the paths.
 */
#include "model/PathFactory.h"

#include "engine/core/Log.h"
#include "model/PathFile.h"

namespace drova {

PathManager PathFactory::create(std::string_view name) {
    const std::string file = pathfile::nameFor(name);
    const std::optional<std::string> bytes = pathfile::read(file);
    return bytes ? parse(*bytes, file) : PathManager{};
}

PathManager PathFactory::parse(std::string_view bytes, std::string_view source) {
    const JsonDocument document(bytes, source);
    if (!pathfile::beginReading(document)) {
        return {};
    }
    const std::vector<pathfile::Outline> outlines = pathfile::outlinesOf(document);
    logDebug("Total Path Size:%d", static_cast<int>(outlines.size()));

    PathManager manager;
    std::size_t samplesLeft = kMaxPathSamples; // For the whole file, however many paths it lists.
    for (const pathfile::Outline& outline : outlines) {
        std::optional<std::vector<PathPoint>> samples = samplePath(outline.controls, samplesLeft);
        if (!samples) {
            document.complain("the paths are too long to be real");
            pathfile::logFailure();
            return {};
        }
        // After a path of 60,000 samples the next may have 40,000 at most.
        samplesLeft -= samples->size();
        Path path(std::move(*samples));
        logDebug("path size: %d", path.size());
        manager.addPath(outline.type, std::move(path));
    }
    manager.reducePath();
    pathfile::logEnd();
    return manager;
}

} // namespace drova

/*
 * Opens path files and lists the outlines in them, logging how it goes. A reader gets the name
 * from nameFor and the bytes from read, wraps them in a JsonDocument, and asks beginReading before
 * it goes on to outlinesOf.
 */
#include "model/PathFile.h"

#include "engine/Engine.h"

namespace drova::pathfile {

namespace {

/// A path file or colour table that is larger is refused unread. The largest, of the colours, holds 14 KB.
constexpr std::size_t kMostBytes = 1 << 20;

} // namespace

std::string nameFor(std::string_view pathId) {
    return "paths/" + std::string(pathId) + ".json";
}

std::optional<std::string> read(std::string_view file) {
    std::optional<std::string> bytes = files().read(file, kMostBytes);
    if (!bytes) {
        logFailure();
    }
    return bytes;
}

bool beginReading(const JsonDocument& document) {
    if (document.isParsed()) {
        logDebug("read path file begin...");
    } else {
        logFailure();
    }
    return document.isParsed();
}

void logFailure() {
    logDebug("read path failed");
}

void logEnd() {
    logDebug("read path file end");
}

std::vector<Outline> outlinesOf(const JsonDocument& document) {
    std::vector<Outline> outlines;
    for (JsonField entry : document.root()["paths"].items()) {
        // The reference holds for the whole loop body, as the vector grows only at the next entry.
        Outline& outline = outlines.emplace_back();
        outline.type = entry["path_type"].asText();
        for (JsonField point : entry["path"].objects()) {
            outline.controls.push_back({point["x"].asInt(), point["y"].asInt()});
        }
    }
    return outlines;
}

} // namespace drova::pathfile

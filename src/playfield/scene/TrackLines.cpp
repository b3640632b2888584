/*
 * Draws the paths of all tracks as child nodes, one for each line that has both a path and a
 * readable colour. The constructor does all the work: for each track it looks up a path by name
 * and a colour by side and number, and hands both to drawBGBizerPath. A line that lacks either is
 * left out without disturbing the others.
 */
#include "playfield/scene/TrackLines.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "engine/scene/DrawNode.h"
#include "services/U.h"

namespace drova {

namespace {

// Indexed by line number: the centre line and the first nine side lines are 8 wide, and the two
// outermost 3 and 2.
constexpr std::array<float, PathBgManager::kSideLines + 1> kLineWidths{8, 8, 8, 8, 8, 8, 8, 8, 8, 8, 3, 2};
constexpr int kSegmentsInCurve = 4;

// Keeps a part within 0 to 1: "1.5" becomes 1 and "-0.2" becomes 0. Text that is no number also
// gives 0.
float colourPart(const std::string& text) {
    const float part = std::strtof(text.c_str(), nullptr);
    return part > 0 ? std::min(part, 1.0f) : 0;
}

} // namespace

TrackLines::TrackLines(const PathBgManager& lines, const PathBgParams& colours) {
    for (int track = 0; track < PathBgManager::kTracks; ++track) {
        for (const bool side : {PathBgManager::kSideR, PathBgManager::kSideL}) {
            for (int line = 1; line <= PathBgManager::kSideLines; ++line) {
                drawBGBizerPath(lines.randomPath(PathBgManager::sideLineName(track, side, line)),
                                getBGLineColor(colours, side, line), kLineWidths[line]);
            }
        }
        drawBGBizerPath(lines.randomPath(PathBgManager::centreLineName(track)),
                        getBGLineColor(colours, PathBgManager::kSideR, 0), kLineWidths[0]);
    }
}

const std::string& TrackLines::getBGLineColor(const PathBgParams& colours, bool side, int line) {
    if (line == 0) {
        return colours.getPathM();
    }
    return side == PathBgManager::kSideR ? colours.getPathR(line) : colours.getPathL(line);
}

std::optional<Color4F> TrackLines::getColor4FByString(const std::string& text) {
    const auto parts = U::split(text, ",");
    if (parts.size() < 4) {
        return std::nullopt;
    }
    return Color4F{colourPart(parts[0]), colourPart(parts[1]), colourPart(parts[2]), colourPart(parts[3])};
}

void TrackLines::drawBGBizerPath(const Path* line, const std::string& colourText, float width) {
    const auto colour = getColor4FByString(colourText);
    if (!line || !colour) {
        return;
    }
    DrawNode& pen = addChild(DrawNode::create());
    pen.setLineWidth(width);
    // Each curve starts one key point after the last, so neighbours overlap: five points give the
    // curves 0-1-2, 1-2-3 and 2-3-4. Fewer than three points draw nothing.
    for (int i = 0; i + 2 < line->keyPointCount(); ++i) {
        pen.drawQuadBezier(line->getKeyPoint(i), line->getKeyPoint(i + 1), line->getKeyPoint(i + 2),
                           kSegmentsInCurve, *colour);
    }
}

} // namespace drova

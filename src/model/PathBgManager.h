#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "model/PathBgParams.h"
#include "model/PathManager.h"

namespace drova {

/// The lines that are drawn under a map's tracks, by name, and the sets of colours to draw them in.
///
/// Each track has a centre line and eleven on either side. Seen along the track the R lines lie
/// counter-clockwise of it and the L lines clockwise.
class PathBgManager {
public:
    static constexpr int kTracks = 2;
    static constexpr int kSideLines = 11;
    static constexpr bool kSideR = true;
    static constexpr bool kSideL = false;

    /// Tracks count from 0 and side lines from 1: "pathM", "pathR7", and for the second "pathM2", "pathR27".
    static std::string centreLineName(int track);
    static std::string sideLineName(int track, bool side, int line);

    /// The line that runs beside the key points at a distance, reaching a little past both ends.
    static std::vector<KeyPoint> createPathMiddlePoints(std::span<const KeyPoint> keyPoints, bool side,
                                                        int offset);

    /// Whichever of a and b lies on that side of the way from p to q; a when neither does.
    static KeyPoint getOneDirectionPoint(KeyPoint p, KeyPoint q, KeyPoint a, KeyPoint b, bool side);

    /// Carries a line of four points or more one step further.
    static void addEndExtPoint(std::vector<KeyPoint>& points);

    void addPath(std::string_view name, Path line) { bgPaths_.addPath(name, std::move(line)); }

    /// Null when there is no such line.
    const Path* randomPath(std::string_view name) const { return bgPaths_.randomPath(name); }

    const std::vector<PathBgParams>& getPathBgParams() const { return pathBgParams_; }
    void setPathBgParams(std::vector<PathBgParams> params) { pathBgParams_ = std::move(params); }

private:
    PathManager bgPaths_;
    std::vector<PathBgParams> pathBgParams_;
};

} // namespace drova

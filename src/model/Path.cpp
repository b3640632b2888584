/*
 * Takes over a track's points and thins them on request, each call starting from what the last
 * left.
 */
#include "model/Path.h"

#include "engine/core/Log.h"
#include "model/PathGeometry.h"

namespace drova {

Path::Path(std::vector<PathPoint> points) : points_(std::move(points)) {
    logDebug("init path object");
}

void Path::reducePath() {
    points_ = thinPath(points_);
    logDebug("reducePath : %d", size());
}

} // namespace drova

#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "model/PathPoint.h"

// From the control points of a path file to the points that balls sit on: sample, then thin.
// The packer compiles this too, with Bezier.cpp: it must not call into the engine.
namespace drova {

/// In whole design pixels.
struct ControlPoint {
    int x = 0;
    int y = 0;
};

/// Some twenty times the samples of the longest track that fits on the screen.
constexpr std::size_t kMaxPathSamples = 100'000;

Point toScreen(ControlPoint point);

/// A sample for every 0.96 pixel of the curve; none with fewer than three control points. Gives nothing at
/// all for a path that would need more than the limit.
std::optional<std::vector<PathPoint>> samplePath(std::span<const ControlPoint> controls,
                                                 std::size_t limit = kMaxPathSamples);

/// Every second sample, the last never among them, each turned to face the next.
std::vector<PathPoint> thinPath(std::span<const PathPoint> samples);

} // namespace drova

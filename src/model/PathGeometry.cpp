#include "model/PathGeometry.h"

#include <cmath>

#include "model/Bezier.h"
#include "services/Layout.h"

namespace drova {

namespace {

constexpr float kSpacing = 0.96f;

/// The rotation of a ball that rolls from one point to the other.
float facing(Point from, Point to) {
    constexpr float kDegreesPerRadian = 57.29578f;
    return std::atan2(from.y - to.y, from.x - to.x) * -kDegreesPerRadian + 90;
}

/// Inner segments run from midpoint to midpoint of the control points. A start is taken in whole pixels and
/// an end is not, so the two may lie half a pixel apart; the levels' path indexes count on it.
Point startOf(std::span<const ControlPoint> controls, std::size_t segment) {
    const ControlPoint a = controls[segment];
    const ControlPoint b = controls[segment + 1];
    return toScreen(segment == 0 ? a : ControlPoint{(a.x + b.x) / 2, (a.y + b.y) / 2});
}

Point endOf(std::span<const ControlPoint> controls, std::size_t segment) {
    const Point a = toScreen(controls[segment + 1]);
    const Point b = toScreen(controls[segment + 2]);
    return segment + 3 == controls.size() ? b : (a + b) * 0.5f;
}

} // namespace

Point toScreen(ControlPoint point) {
    return {Layout::toLocalXPix(static_cast<float>(point.x)),
            Layout::toLocalYPixPath(static_cast<float>(point.y))};
}

std::optional<std::vector<PathPoint>> samplePath(std::span<const ControlPoint> controls, std::size_t limit) {
    std::vector<PathPoint> samples;
    Bezier curve;
    for (std::size_t segment = 0; segment + 2 < controls.size(); ++segment) {
        Point previous = startOf(controls, segment);
        const int steps =
            curve.init(previous, toScreen(controls[segment + 1]), endOf(controls, segment), kSpacing);
        if (samples.size() + steps > limit) {
            return std::nullopt;
        }
        for (int k = 1; k <= steps; ++k) {
            const Point place = curve.getAnchorPoint(k);
            samples.push_back(PathPoint::create(place, facing(previous, place)));
            previous = place;
        }
    }
    return samples;
}

std::vector<PathPoint> thinPath(std::span<const PathPoint> samples) {
    std::vector<PathPoint> kept;
    kept.reserve(samples.size() / 2);
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        kept.push_back(samples[i]);
    }
    for (std::size_t i = 0; i + 2 < kept.size(); ++i) {
        kept[i].angle = facing(kept[i].position, kept[i + 1].position);
    }
    return kept;
}

} // namespace drova

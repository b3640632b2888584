#pragma once

#include <algorithm>
#include <utility>
#include <vector>

#include "model/PathPoint.h"

namespace drova {

/// A track from its start to its exit hole, as evenly spaced points; balls move by whole points.
///
/// The lines drawn under a track are paths too, with key points in place of points.
class Path {
public:
    Path() : Path(std::vector<PathPoint>()) {}
    explicit Path(std::vector<PathPoint> points);

    int size() const { return static_cast<int>(points_.size()); }

    /// An index beyond either end gives that end; a path without points gives the origin.
    const PathPoint& get(int index) const { return nearest(points_, index); }

    void addPoint(PathPoint point) { points_.push_back(point); }

    /// Keeps every second point.
    void reducePath();

    int keyPointCount() const { return static_cast<int>(keyPoints_.size()); }

    /// Clamps as get does.
    Point getKeyPoint(int index) const { return nearest(keyPoints_, index).position; }
    void setKeyPoints(std::vector<KeyPoint> keyPoints) { keyPoints_ = std::move(keyPoints); }

private:
    template <class T>
    static const T& nearest(const std::vector<T>& list, int index) {
        static constexpr T kNowhere{};
        return list.empty() ? kNowhere : list[std::clamp(index, 0, static_cast<int>(list.size()) - 1)];
    }

    std::vector<PathPoint> points_;
    std::vector<KeyPoint> keyPoints_;
};

} // namespace drova

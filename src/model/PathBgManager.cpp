/*
 * Names the lines under a track and works out the shape of those beside it. For each pair of
 * neighbouring key points, createPathMiddlePoints steps off from their middle at right angles both
 * ways, and getOneDirectionPoint picks the end on the wanted side. A line that is long enough is
 * then carried on at both ends.
 */
#include "model/PathBgManager.h"

#include <cmath>

#include "model/Vector2D.h"

namespace drova {

namespace {

constexpr std::size_t kFewestPointsToExtend = 4;

// Cuts towards zero: 3.7 becomes 3 and -3.7 becomes -3.
KeyPoint wholePoint(double x, double y) {
    return KeyPoint::create(at(std::trunc(x), std::trunc(y)));
}

Vector2D between(KeyPoint from, KeyPoint to) {
    const Point way = to.position - from.position;
    return {way.x, way.y};
}

/// One more step past the end of a line.
KeyPoint beyond(KeyPoint end, KeyPoint inner) {
    // Mirrors the inner point through the end: 7 and then 10 lead to 13.
    const Point place = end.position * 2 - inner.position;
    return wholePoint(place.x, place.y);
}

/// A step of this length at right angles to the way.
Vector2D across(Vector2D way, double length) {
    if (way.x == 0) {
        return {-length, 0};
    }
    if (way.y == 0) {
        return {0, length};
    }
    // Neither part is 0 here, so the division holds. A way of (3, 4) and a length of 5 give a
    // slope of 0.75 and the step (4, -3).
    const double slope = way.x / way.y;
    const double x = std::sqrt(length * length / (slope * slope + 1));
    return {x, -slope * x};
}

std::string trackMark(int track) {
    return track == 0 ? "" : "2";
}

} // namespace

std::string PathBgManager::centreLineName(int track) {
    return "pathM" + trackMark(track);
}

std::string PathBgManager::sideLineName(int track, bool side, int line) {
    return (side == kSideR ? "pathR" : "pathL") + trackMark(track) + std::to_string(line);
}

std::vector<KeyPoint> PathBgManager::createPathMiddlePoints(std::span<const KeyPoint> keyPoints, bool side,
                                                            int offset) {
    std::vector<KeyPoint> line;
    for (std::size_t i = 0; i + 1 < keyPoints.size(); ++i) {
        const KeyPoint p = keyPoints[i];
        const KeyPoint q = keyPoints[i + 1];
        const Point middle = (p.position + q.position) * 0.5f;
        const Vector2D step = across(between(p, q), offset);
        const KeyPoint a = wholePoint(middle.x + step.x, middle.y + step.y);
        const KeyPoint b = wholePoint(middle.x - step.x, middle.y - step.y);
        line.push_back(getOneDirectionPoint(p, q, a, b, side));
    }
    // The line has one point fewer than the key points, so it takes five of those to get here.
    if (line.size() >= kFewestPointsToExtend) {
        line.insert(line.begin(), beyond(line[0], line[1]));
        addEndExtPoint(line);
    }
    return line;
}

KeyPoint PathBgManager::getOneDirectionPoint(KeyPoint p, KeyPoint q, KeyPoint a, KeyPoint b, bool side) {
    const auto isOnSide = [&](KeyPoint candidate) {
        const double turn = between(p, q).crossProduct(between(p, candidate));
        return side == kSideR ? turn > 0 : turn < 0;
    };
    // The candidates are already cut to whole numbers, so a short step may leave both on the way
    // itself; a is then the answer.
    return !isOnSide(a) && isOnSide(b) ? b : a;
}

void PathBgManager::addEndExtPoint(std::vector<KeyPoint>& points) {
    if (points.size() >= kFewestPointsToExtend) {
        points.push_back(beyond(points.back(), points[points.size() - 2]));
    }
}

} // namespace drova

#pragma once

#include <cmath>
#include <numbers>
#include <vector>

namespace drova::pack {

// A place on a map, or a step across it, in design points with y upwards.
struct Point {
    double x = 0;
    double y = 0;
};

using Line = std::vector<Point>;

constexpr double kFieldWidth = 640;
constexpr double kFieldHeight = 1136;
constexpr double kFullTurn = 2 * std::numbers::pi;
constexpr double kDegree = kFullTurn / 360;

constexpr Point operator+(Point a, Point b) {
    return {a.x + b.x, a.y + b.y};
}
constexpr Point operator-(Point a, Point b) {
    return {a.x - b.x, a.y - b.y};
}
constexpr Point operator*(Point a, double factor) {
    return {a.x * factor, a.y * factor};
}
constexpr double dot(Point a, Point b) {
    return a.x * b.x + a.y * b.y;
}
constexpr double cross(Point a, Point b) {
    return a.x * b.y - a.y * b.x;
}
inline double distance(Point a, Point b) {
    return std::sqrt(dot(a - b, a - b));
}

// Angles are in radians, counter-clockwise from the x axis.
inline Point direction(double angle) {
    return {std::cos(angle), std::sin(angle)};
}
inline double bearing(Point from, Point to) {
    return std::atan2(to.y - from.y, to.x - from.x);
}

// How far a traveller from `before` to `after` turns to the left at `at`.
inline double turnAt(Point before, Point at, Point after) {
    return std::atan2(cross(at - before, after - at), dot(at - before, after - at));
}

} // namespace drova::pack

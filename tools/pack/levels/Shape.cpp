/*
 * Lays a belt through the strokes of a path and samples it into control points. traceShape turns
 * each stroke into wheels, with ends, corners and spiral samples as wheels of no size.
 * roundCorners then gives the corners their radius, layBelt joins straight runs and arcs into a
 * dense line, and spaceEvenly thins that out. Corners must be rounded before the belt is laid,
 * since rounding moves their centres.
 */
#include "pack/levels/Shape.h"

#include <algorithm>
#include <string>

namespace drova::pack {
namespace {

// Near the low end of what is allowed, since the drawn groove cuts the corners between control points.
constexpr double kControlSpacing = 22;
constexpr double kArcStep = 1 * kDegree;
// Whole-number sources seldom meet exactly; a wheel overshot by less than this is only touched.
constexpr double kGrazingTurn = 4 * kDegree;
constexpr double kOverlapAllowed = 2;

// Something that the belt passes. A fixed point is a wheel of no size.
struct Wheel {
    Point centre;
    double radius = 0;   // Negative when passed clockwise.
    double rounding = 0; // Of a corner, until it has been made a wheel.
    const SourceLine* stroke = nullptr;

    // The belt touches a quarter turn to the right of its heading: heading along x, it meets a
    // wheel of radius 10 at (0, -10) from the centre, and one of radius -10 at (0, 10).
    Point contact(double heading) const { return centre + direction(heading - kFullTurn / 4) * radius; }
};

int arcSteps(double sweep) {
    return std::max(1, static_cast<int>(std::abs(sweep) / kArcStep));
}

void addSpiral(const SourceLine& stroke, std::vector<Wheel>& wheels) {
    stroke.expect("spiral X Y RX RY DEG RX RY DEG");
    const Point centre = stroke.pointAt(1);
    const Point firstRadii = stroke.pointAt(3);
    const Point lastRadii = stroke.pointAt(6);
    const double start = stroke.numberAt(5) * kDegree;
    // The sweep keeps its sign and may pass a full turn: from 90 to -630 degrees the spiral winds
    // clockwise twice.
    const double sweep = stroke.numberAt(8) * kDegree - start;
    const int steps = arcSteps(sweep);
    for (int step = 0; step <= steps; ++step) {
        const double share = static_cast<double>(step) / steps;
        const Point radii = firstRadii + (lastRadii - firstRadii) * share;
        const Point ray = direction(start + sweep * share);
        wheels.push_back({.centre = centre + Point{ray.x * radii.x, ray.y * radii.y}, .stroke = &stroke});
    }
}

void addStroke(const SourceLine& stroke, std::vector<Wheel>& wheels) {
    const std::string& kind = stroke.words.front();
    if (kind == "spiral") {
        addSpiral(stroke, wheels);
    } else if (kind == "from" || kind == "to") {
        stroke.expect(kind + " X Y");
        wheels.push_back({.centre = stroke.pointAt(1), .stroke = &stroke});
    } else if (kind == "corner" || kind == "cw" || kind == "ccw") {
        stroke.expect(kind + " X Y R");
        Wheel wheel{.centre = stroke.pointAt(1), .stroke = &stroke};
        (kind == "corner" ? wheel.rounding : wheel.radius) = stroke.numberAt(3) * (kind == "cw" ? -1 : 1);
        wheels.push_back(wheel);
    } else {
        stroke.refuse("\"" + kind + "\" means nothing in a map");
    }
}

// The heading of the straight run from one wheel to the next.
double headingBetween(const Wheel& from, const Wheel& to) {
    const double span = distance(from.centre, to.centre);
    const double offset = to.radius - from.radius;
    if (span == 0 || std::abs(offset) > span + kOverlapAllowed) {
        to.stroke->refuse("no straight run leads here from the stroke before: the two overlap");
    }
    // The line that touches both wheels is tilted from the line of centres, by 30 degrees from a
    // point to a wheel of radius 50 that is 100 away. The clamp keeps the overlap allowed above
    // from taking asin out of its range.
    return bearing(from.centre, to.centre) - std::asin(std::clamp(offset / span, -1.0, 1.0));
}

// Puts in each corner the wheel that fits it.
std::vector<Wheel> roundCorners(const std::vector<Wheel>& sharp) {
    std::vector<Wheel> wheels = sharp;
    for (std::size_t i = 1; i + 1 < sharp.size(); ++i) {
        if (sharp[i].rounding > 0) {
            const double in = headingBetween(sharp[i - 1], sharp[i]);
            const double turn = std::remainder(headingBetween(sharp[i], sharp[i + 1]) - in, kFullTurn);
            wheels[i].radius = std::copysign(sharp[i].rounding, turn);
            // The centre lies on the bisector of the corner, where the wheel touches both runs.
            // For a left turn of 90 degrees from heading 0 and a radius of 20 that is 28.3 away at
            // 135 degrees, or (-20, 20) from the corner.
            wheels[i].centre = sharp[i].centre + direction(in + turn / 2 + kFullTurn / 4) *
                                                     (wheels[i].radius / std::cos(turn / 2));
        }
    }
    return wheels;
}

void wrapRound(const Wheel& wheel, double in, double out, Line& belt) {
    const double sense = wheel.radius < 0 ? -1 : 1;
    double sweep = std::remainder((out - in) * sense, kFullTurn);
    // A wheel is passed in its own sense even when that is the long way: counter-clockwise from 0
    // to -90 degrees becomes 270. A turn of -3 degrees stays as it is, or the belt would loop
    // almost once round.
    if (sweep < -kGrazingTurn) {
        sweep += kFullTurn;
    }
    const int steps = wheel.radius == 0 ? 1 : arcSteps(sweep);
    for (int step = 0; step <= steps; ++step) {
        belt.push_back(wheel.contact(in + sense * sweep * step / steps));
    }
}

Line layBelt(const std::vector<Wheel>& wheels) {
    Line belt{wheels.front().centre};
    for (std::size_t i = 1; i + 1 < wheels.size(); ++i) {
        wrapRound(wheels[i], headingBetween(wheels[i - 1], wheels[i]),
                  headingBetween(wheels[i], wheels[i + 1]), belt);
    }
    belt.push_back(wheels.back().centre);
    return belt;
}

Line spaceEvenly(const Line& belt) {
    std::vector<double> reach{0};
    for (std::size_t i = 1; i < belt.size(); ++i) {
        reach.push_back(reach.back() + distance(belt[i - 1], belt[i]));
    }
    // The spacing gives way to fit the length: a belt of 100 gets 5 gaps of 20.
    const int gaps = std::max(1, static_cast<int>(std::lround(reach.back() / kControlSpacing)));
    Line points;
    for (int gap = 0; gap < gaps; ++gap) {
        const double along = reach.back() * gap / gaps;
        // Finds the first place beyond `along`, so the stretch before it has a length to divide by
        // even where the belt repeats a point, as it does at a wheel of no size.
        const auto i = static_cast<std::size_t>(std::ranges::upper_bound(reach, along) - reach.begin());
        const double share = (along - reach[i - 1]) / (reach[i] - reach[i - 1]);
        points.push_back(belt[i - 1] + (belt[i] - belt[i - 1]) * share);
    }
    points.push_back(belt.back());
    for (Point& point : points) {
        point = {std::round(point.x), std::round(point.y)};
    }
    return points;
}

} // namespace

Line traceShape(const std::vector<SourceLine>& strokes) {
    std::vector<Wheel> wheels;
    for (const SourceLine& stroke : strokes) {
        addStroke(stroke, wheels);
    }
    // layBelt starts and stops at bare centres, so the ends must have no size; the samples of a
    // spiral will do.
    for (const Wheel& end : {wheels.front(), wheels.back()}) {
        if (end.radius != 0 || end.rounding != 0) {
            end.stroke->refuse("a path cannot begin or end on a wheel or a corner");
        }
    }
    if (wheels.size() < 3) {
        strokes.back().refuse("a path needs something between its two ends");
    }
    return spaceEvenly(layBelt(roundCorners(wheels)));
}

} // namespace drova::pack

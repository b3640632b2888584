/*
 * Computes node positions from a place, a pair of -1, 0 or 1 that picks the centre, an edge's
 * middle or a corner of a box. Each public method only selects a place and one of four helpers,
 * which find the point on the screen or the reference, allow for the node's own size, and set the
 * position once. Sizes and positions are read at the call, so a node needs its final content
 * before it is placed, and does not follow later changes. A reference's position is used
 * unconverted, so node and reference must share one coordinate space.
 */
#include "services/LayoutUtils.h"

#include "services/Layout.h"

namespace drova {

namespace {

/// A place on a box: -1, 0 or 1 along each axis, from its centre.
constexpr Point kCentre{0, 0};
// Up and right are positive, so negating a place gives the opposite edge or corner; putOut relies
// on this.
constexpr Point kCentreTop{0, 1};
constexpr Point kCentreRight{1, 0};
constexpr Point kCentreBottom{0, -1};
constexpr Point kCentreLeft{-1, 0};
constexpr Point kLeftTop{-1, 1};
constexpr Point kRightTop{1, 1};
constexpr Point kRightBottom{1, -1};
constexpr Point kLeftBottom{-1, -1};

/// From the centre of a box of this size to that place on it.
Point reach(Size size, Point place) {
    // For a box of 200 by 100, the place {1, -1} gives {100, -50}.
    return {place.x * size.width / 2, place.y * size.height / 2};
}

// Takes the reference's position as its centre, so one anchored elsewhere would shift the result
// by the difference.
Point pointOf(const Node& reference, Point place) {
    return reference.getPosition() + reach(reference.getContentSize(), place);
}

/// What a placer's two numbers come to: insets at a corner; a gap and a shift at the middle of an edge.
Point inwards(Point place, int a, int b) {
    // Covers the left and right edges and the centre itself. At the centre a and b are plain
    // offsets; at an edge a points away from it, and b keeps its sign, positive being up.
    if (place.y == 0) {
        return at(place.x == 0 ? a : -place.x * a, b);
    }
    // On the top and bottom edges the numbers swap axes: a gap of 10 and a shift of 3 at the top
    // give {3, -10}. At a corner both point towards the centre, so 10 and 20 at the right top give
    // {-10, -20}.
    return place.x == 0 ? at(b, -place.y * a) : at(-place.x * a, -place.y * b);
}

// Puts the node's own edge or corner on the limit, then moves it inwards. A node of 100 by 40 at
// the right top of a limit {800, 480}, with insets 10 and 20, lands at {740, 440}.
void putWithin(Point limit, Node& node, Point place, int a, int b) {
    node.setPosition(limit - reach(node.getContentSize(), place) + inwards(place, a, b));
}

void putOnScreen(Node& node, Point place, int a, int b) {
    // Half the screen is its centre when the origin is the lower left, so reaching from there
    // gives the edge or corner to align with.
    const Point limit =
        at(Layout::HALF_WIDTH, Layout::HALF_HEIGHT) + reach({Layout::WIDTH, Layout::HEIGHT}, place);
    putWithin(limit, node, place, a, b);
}

// The node's size plays no part here, and dx and dy are not mirrored: positive means right and up
// at every place.
void putOn(const Node& reference, Node& node, Point place, int dx, int dy) {
    node.setPosition(pointOf(reference, place) + at(dx, dy));
}

void putIn(const Node& reference, Node& node, Point place, int a, int b) {
    putWithin(pointOf(reference, place), node, place, a, b);
}

// Negating the place lays the node's opposite edge on the reference's edge, so the inward gap now
// leads away from the reference. With the reference's top at 130, a node 20 high and a gap of 5,
// the node's centre comes to 145.
void putOut(const Node& reference, Node& node, Point place, int gap, int shift) {
    putWithin(pointOf(reference, place), node, place * -1, gap, shift);
}

} // namespace

void LayoutUtils::toCentre(Node& node, int dx, int dy) {
    putOnScreen(node, kCentre, dx, dy);
}

void LayoutUtils::toCentreTop(Node& node, int gap, int shift) {
    putOnScreen(node, kCentreTop, gap, shift);
}

// A positive gap moves the node left, and a positive shift moves it up.
void LayoutUtils::toCentreRight(Node& node, int gap, int shift) {
    putOnScreen(node, kCentreRight, gap, shift);
}

void LayoutUtils::toCentreBottom(Node& node, int gap, int shift) {
    putOnScreen(node, kCentreBottom, gap, shift);
}

void LayoutUtils::toCentreLeft(Node& node, int gap, int shift) {
    putOnScreen(node, kCentreLeft, gap, shift);
}

void LayoutUtils::toLeftTop(Node& node, int insetX, int insetY) {
    putOnScreen(node, kLeftTop, insetX, insetY);
}

void LayoutUtils::toRightTop(Node& node, int insetX, int insetY) {
    putOnScreen(node, kRightTop, insetX, insetY);
}

void LayoutUtils::toRightBottom(Node& node, int insetX, int insetY) {
    putOnScreen(node, kRightBottom, insetX, insetY);
}

void LayoutUtils::toLeftBottom(Node& node, int insetX, int insetY) {
    putOnScreen(node, kLeftBottom, insetX, insetY);
}

// Half of the node's height stays above the reference's edge when dy is 0.
void LayoutUtils::onCentreTop(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kCentreTop, dx, dy);
}

void LayoutUtils::onCentreRight(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kCentreRight, dx, dy);
}

void LayoutUtils::onCentreBottom(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kCentreBottom, dx, dy);
}

void LayoutUtils::onCentreLeft(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kCentreLeft, dx, dy);
}

void LayoutUtils::onLeftTop(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kLeftTop, dx, dy);
}

void LayoutUtils::onRightTop(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kRightTop, dx, dy);
}

void LayoutUtils::onRightBottom(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kRightBottom, dx, dy);
}

void LayoutUtils::onLeftBottom(const Node& reference, Node& node, int dx, int dy) {
    putOn(reference, node, kLeftBottom, dx, dy);
}

void LayoutUtils::inCentre(const Node& reference, Node& node, int dx, int dy) {
    putIn(reference, node, kCentre, dx, dy);
}

void LayoutUtils::inCentreTop(const Node& reference, Node& node, int gap, int shift) {
    putIn(reference, node, kCentreTop, gap, shift);
}

void LayoutUtils::inCentreRight(const Node& reference, Node& node, int gap, int shift) {
    putIn(reference, node, kCentreRight, gap, shift);
}

void LayoutUtils::inCentreBottom(const Node& reference, Node& node, int gap, int shift) {
    putIn(reference, node, kCentreBottom, gap, shift);
}

void LayoutUtils::inCentreLeft(const Node& reference, Node& node, int gap, int shift) {
    putIn(reference, node, kCentreLeft, gap, shift);
}

void LayoutUtils::inLeftTop(const Node& reference, Node& node, int insetX, int insetY) {
    putIn(reference, node, kLeftTop, insetX, insetY);
}

void LayoutUtils::inRightTop(const Node& reference, Node& node, int insetX, int insetY) {
    putIn(reference, node, kRightTop, insetX, insetY);
}

void LayoutUtils::inRightBottom(const Node& reference, Node& node, int insetX, int insetY) {
    putIn(reference, node, kRightBottom, insetX, insetY);
}

void LayoutUtils::inLeftBottom(const Node& reference, Node& node, int insetX, int insetY) {
    putIn(reference, node, kLeftBottom, insetX, insetY);
}

void LayoutUtils::outCentreTop(const Node& reference, Node& node, int gap, int shift) {
    putOut(reference, node, kCentreTop, gap, shift);
}

void LayoutUtils::outCentreRight(const Node& reference, Node& node, int gap, int shift) {
    putOut(reference, node, kCentreRight, gap, shift);
}

void LayoutUtils::outCentreBottom(const Node& reference, Node& node, int gap, int shift) {
    putOut(reference, node, kCentreBottom, gap, shift);
}

// With the reference's left edge at 100, a node 40 wide and a gap of 10, the node's centre comes
// to 70.
void LayoutUtils::outCentreLeft(const Node& reference, Node& node, int gap, int shift) {
    putOut(reference, node, kCentreLeft, gap, shift);
}

} // namespace drova

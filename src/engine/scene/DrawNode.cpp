#include "engine/scene/DrawNode.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"
#include "engine/draw/Renderer.h"

namespace drova {

namespace {

/// Points nearer to each other than this are one point; a step so short has no direction worth following.
constexpr float kSamePoint = 0.25f;
constexpr float kMaxWidth = 256;

/// How far the edge of a sharp joint may stand out, in half widths.
constexpr float kMaxMitre = 2;

Point leftOf(Point from, Point to) {
    const Point along = (to - from) * (1 / distance(from, to));
    return {-along.y, along.x};
}

/// From a point of a stroke to its left edge, in half widths. The segments on both sides share that edge.
Point towardsEdge(const std::vector<Point>& points, std::size_t index) {
    const std::size_t segmentAfter = std::min(index, points.size() - 2);
    const std::size_t segmentBefore = index == 0 ? 0 : index - 1;
    const Point after = leftOf(points[segmentAfter], points[segmentAfter + 1]);
    const Point before = leftOf(points[segmentBefore], points[segmentBefore + 1]);
    const Point mean = (before + after) * 0.5f;
    return mean * (1 / std::max(dot(mean, mean), 1 / (kMaxMitre * kMaxMitre)));
}

std::shared_ptr<Texture> makeProfile(float width) {
    const int pixels = std::max(static_cast<int>(std::lround(width)), 1) + 2;
    Image image = Image::blank(pixels, 1);
    image.pixels.front().a = 0;
    image.pixels.back().a = 0;
    return director().renderer().createTexture(std::move(image));
}

} // namespace

std::shared_ptr<DrawNode> DrawNode::create() {
    return std::make_shared<DrawNode>();
}

void DrawNode::setLineWidth(float width) {
    width_ = std::clamp(width, 0.0f, kMaxWidth);
    profile_.reset();
}

void DrawNode::drawQuadBezier(Point start, Point control, Point end, int segments, Color4F color) {
    if (!isDrawing()) {
        return;
    }
    std::vector<Point>& points = strokeFrom(start, toColor(color)).points;
    for (int i = 1; i <= segments; ++i) {
        const Point next =
            onQuadBezier(start, control, end, static_cast<float>(i) / static_cast<float>(segments));
        if (distance(points.back(), next) >= kSamePoint) {
            points.push_back(next);
        }
    }
}

DrawNode::Stroke& DrawNode::strokeFrom(Point start, Color color) {
    if (strokes_.empty() || strokes_.back().color != color ||
        distance(strokes_.back().points.back(), start) >= kSamePoint) {
        strokes_.push_back({color, {start}});
    }
    return strokes_.back();
}

void DrawNode::draw(Canvas& canvas, const Pen& pen) const {
    if (!profile_) {
        profile_ = makeProfile(width_);
    }
    for (const Stroke& stroke : strokes_) {
        if (stroke.points.size() >= 2) {
            drawStroke(canvas, pen, stroke);
        }
    }
}

void DrawNode::drawStroke(Canvas& canvas, const Pen& pen, const Stroke& stroke) const {
    // The band reaches the middle of the profile's clear pixels, so each edge fades out over one point.
    const float reach = (width_ + 1) / 2;
    const Point leftPixel{0.5f, 0.5f};
    const Point rightPixel{profile_->size().width - 0.5f, 0.5f};
    const auto cutAt = [&](std::size_t index) {
        const Point offset = towardsEdge(stroke.points, index) * reach;
        return std::pair(Canvas::Corner{pen.transform.apply(stroke.points[index] + offset), leftPixel},
                         Canvas::Corner{pen.transform.apply(stroke.points[index] - offset), rightPixel});
    };

    const Color color = tinted(stroke.color, pen.color);
    auto previous = cutAt(0);
    for (std::size_t i = 1; i < stroke.points.size(); ++i) {
        const auto cut = cutAt(i);
        canvas.drawQuad(profile_.get(), color, {previous.first, previous.second, cut.second, cut.first});
        previous = cut;
    }
}

} // namespace drova

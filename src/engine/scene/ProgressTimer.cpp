/*
 * Shows part of a picture by cutting the drawn area and the texture area by the same share, so the
 * visible part is never stretched. The percentage is stored within bounds, and draw() turns it
 * into a share from 0 to 1 for either the bar or the radial shape.
 */
#include "engine/scene/ProgressTimer.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"

namespace drova {

namespace {

constexpr float kFull = 100;

/// Where a clock's hand meets the edge of the square from (0, 0) to (1, 1), after a share of a full turn.
Point onRim(float share) {
    // The hand starts upright and is lengthened until its longer component is 0.5. A share of
    // 0.125 gives about (0.71, 0.71), which becomes (0.5, 0.5) and meets the corner (1, 1).
    const Point hand = Transform::turnedClockwise(share * 360).yAxis;
    return Point{0.5f, 0.5f} + hand * (0.5f / std::max(std::abs(hand.x), std::abs(hand.y)));
}

} // namespace

ProgressTimer::ProgressTimer(FramePtr frame, Type type) : frame_(std::move(frame)), type_(type) {
    setAnchorPoint({0.5f, 0.5f});
    setContentSize(frame_->rect.size);
}

std::shared_ptr<ProgressTimer> ProgressTimer::create(std::string_view frameName, Type type) {
    return std::make_shared<ProgressTimer>(frameCache().get(frameName), type);
}

void ProgressTimer::setPercentage(float percent) {
    // Written so that NaN fails the comparison and ends as 0, like a negative value.
    percent_ = percent > 0 ? std::min(percent, kFull) : 0;
}

void ProgressTimer::describe(NodeDescription& description) const {
    description.text("image", frame_->name);
    description.number("percent", percent_);
}

void ProgressTimer::draw(Canvas& canvas, const Pen& pen) const {
    if (percent_ == 0 || !frame_->texture) {
        return;
    }
    if (type_ == Type::Bar) {
        drawBar(canvas, pen, percent_ / kFull);
    } else {
        drawRadial(canvas, pen, percent_ / kFull);
    }
}

void ProgressTimer::drawBar(Canvas& canvas, const Pen& pen, float share) const {
    Rect source = frame_->rect;
    Rect area{{}, getContentSize()};
    source.size.width *= share;
    area.size.width *= share;
    canvas.drawPicture(pen, frame_->texture.get(), source, area);
}

void ProgressTimer::drawRadial(Canvas& canvas, const Pen& pen, float share) const {
    const Rect& source = frame_->rect;
    const Size size = getContentSize();
    const auto corner = [&](Point unit) {
        // Unit points count upward but texture rows count downward, hence the subtraction from
        // maxY.
        return Canvas::Corner{
            pen.transform.apply({unit.x * size.width, unit.y * size.height}),
            {source.minX() + unit.x * source.size.width, source.maxY() - unit.y * source.size.height}};
    };

    // Each quad runs from the centre to the middle of one side, its corner, and the middle of the next.
    constexpr float kQuarter = 0.25f;
    // At a share of 0.6 the quadrants start at 0, 0.25 and 0.5. In the last one both the corner at
    // 0.625 and the end at 0.75 are cut to 0.6, so its quad shrinks to a triangle.
    for (int quadrant = 0; kQuarter * static_cast<float>(quadrant) < share; ++quadrant) {
        const float from = kQuarter * static_cast<float>(quadrant);
        canvas.drawQuad(
            frame_->texture.get(), pen.color,
            {corner({0.5f, 0.5f}), corner(onRim(from)), corner(onRim(std::min(from + kQuarter / 2, share))),
             corner(onRim(std::min(from + kQuarter, share)))});
    }
}

} // namespace drova

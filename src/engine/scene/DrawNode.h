#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Node.h"

namespace drova {

/// Smooth-edged lines of one width. They are costly: draw many of them once, into a RenderTexture.
class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create();

    void setLineWidth(float width);
    void drawQuadBezier(Point start, Point control, Point end, int segments, Color4F color);

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    /// Curves that meet end to start are one stroke, so that their joints are closed.
    struct Stroke {
        Color color;
        std::vector<Point> points;
    };

    Stroke& strokeFrom(Point start, Color color);
    void drawStroke(Canvas& canvas, const Pen& pen, const Stroke& stroke) const;

    float width_ = 2;
    std::vector<Stroke> strokes_;
    mutable std::shared_ptr<Texture>
        profile_; ///< A cut across the line: solid, with a clear pixel each side.
};

} // namespace drova

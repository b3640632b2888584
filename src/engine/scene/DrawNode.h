#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// Smooth-edged lines of one width. They are costly: draw many of them once, into a RenderTexture.
class DrawNode : public Node {
public:
    static std::shared_ptr<DrawNode> create();

    void setLineWidth(float width);
    void drawQuadBezier(Point start, Point control, Point end, int segments, Color4F color);
};

} // namespace drova

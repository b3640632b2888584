#pragma once

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace drova {

/// A picture of which only a share is shown. It is anchored at its centre.
class ProgressTimer : public Node {
public:
    enum class Type {
        Bar,    ///< Fills from the left edge.
        Radial, ///< Fills clockwise from twelve o'clock.
    };

    ProgressTimer(FramePtr frame, Type type);

    static std::shared_ptr<ProgressTimer> create(std::string_view frameName, Type type);

    float getPercentage() const { return percent_; }

    /// Kept within 0 to 100.
    void setPercentage(float percent);

    void describe(NodeDescription& description) const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    void drawBar(Canvas& canvas, const Pen& pen, float share) const;
    void drawRadial(Canvas& canvas, const Pen& pen, float share) const;

    FramePtr frame_;
    Type type_;
    float percent_ = 0;
};

} // namespace drova

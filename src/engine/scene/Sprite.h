#pragma once

#include "engine/draw/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace drova {

/// One picture, anchored at its centre and as large as the frame it shows.
class Sprite : public Node {
public:
    /// Without a frame it shows nothing.
    explicit Sprite(FramePtr frame = nullptr);

    static std::shared_ptr<Sprite> fromFrame(std::string_view frameName);
    static std::shared_ptr<Sprite> fromFile(std::string_view file);

    const FramePtr& getSpriteFrame() const { return frame_; }
    void setSpriteFrame(FramePtr frame);
    void setSpriteFrame(std::string_view frameName);

    void setFlippedX(bool flipped) { flippedX_ = flipped; }
    void setFlippedY(bool flipped) { flippedY_ = flipped; }

    void describe(NodeDescription& description) const override;

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;

private:
    FramePtr frame_;
    bool flippedX_ = false;
    bool flippedY_ = false;
};

/// A group of sprites from one texture, which it keeps loaded. They are drawn in one call.
class SpriteBatchNode : public Node {
public:
    static std::shared_ptr<SpriteBatchNode> create(std::shared_ptr<Texture> texture, int capacity);

private:
    std::shared_ptr<Texture> texture_;
};

} // namespace drova

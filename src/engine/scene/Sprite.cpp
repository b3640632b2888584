/*
 * Shows one frame of a texture as a node. Both setters end in the one that also sets the content
 * size, and drawing takes its area from that size. The batch merely holds its texture.
 */
#include "engine/scene/Sprite.h"

#include "engine/Engine.h"
#include "engine/draw/Canvas.h"

namespace drova {

Sprite::Sprite(FramePtr frame) {
    setAnchorPoint({0.5f, 0.5f});
    setSpriteFrame(std::move(frame));
}

std::shared_ptr<Sprite> Sprite::fromFrame(std::string_view frameName) {
    return std::make_shared<Sprite>(frameCache().get(frameName));
}

std::shared_ptr<Sprite> Sprite::fromFile(std::string_view file) {
    return std::make_shared<Sprite>(wholeFrame(file, textureCache().load(file)));
}

void Sprite::setSpriteFrame(FramePtr frame) {
    frame_ = std::move(frame);
    // Without a frame the node shrinks to nothing, so no old size lingers.
    setContentSize(frame_ ? frame_->rect.size : Size{});
}

void Sprite::setSpriteFrame(std::string_view frameName) {
    setSpriteFrame(frameCache().get(frameName));
}

void Sprite::describe(NodeDescription& description) const {
    if (frame_) {
        description.text("image", frame_->name);
    }
}

void Sprite::draw(Canvas& canvas, const Pen& pen) const {
    if (!frame_) {
        return;
    }
    const auto [width, height] = getContentSize();
    // A flip starts at the far edge and has a negative size: flipped in x, a sprite 40 wide runs
    // from 40 back to 0.
    const Rect area{{flippedX_ ? width : 0, flippedY_ ? height : 0},
                    {flippedX_ ? -width : width, flippedY_ ? -height : height}};
    canvas.drawPicture(pen, frame_->texture.get(), frame_->rect, area);
}

// The canvas joins whatever shares a texture, and grows as needed: there is nothing to set aside.
std::shared_ptr<SpriteBatchNode> SpriteBatchNode::create(std::shared_ptr<Texture> texture, int /*capacity*/) {
    auto batch = std::make_shared<SpriteBatchNode>();
    batch->texture_ = std::move(texture);
    return batch;
}

} // namespace drova

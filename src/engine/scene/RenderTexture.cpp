/*
 * Draws a node once through its parent's transform, so that it lands in the texture where it
 * stands in the window.
 */
#include "engine/scene/RenderTexture.h"

#include "engine/Engine.h"
#include "engine/draw/Renderer.h"

namespace drova {

std::shared_ptr<RenderTexture> RenderTexture::capture(const Node& subject) {
    const Node* parent = subject.getParent();
    const Transform parentToWorld = parent != nullptr ? parent->toWorld() : Transform{};
    auto texture = director().renderer().paint([&](Canvas& canvas) { subject.visit(canvas, parentToWorld); });

    auto still = std::make_shared<RenderTexture>(wholeFrame("", std::move(texture)));
    const Size size = still->getContentSize();
    // The anchor is the centre, so half the size puts the lower left corner at the origin.
    still->setPosition({size.width / 2, size.height / 2});
    return still;
}

} // namespace drova

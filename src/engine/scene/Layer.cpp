/*
 * Builds window-sized nodes; the filled one passes its colour's alpha to setOpacity separately,
 * since setColor keeps the alpha the node already has.
 */
#include "engine/scene/Layer.h"

#include "engine/draw/Canvas.h"

namespace drova {

Layer::Layer() {
    spanWindow();
}

std::shared_ptr<Layer> Layer::create() {
    return std::make_shared<Layer>();
}

LayerColor::LayerColor(Color color) {
    setColor(color);
    setOpacity(color.a);
}

std::shared_ptr<LayerColor> LayerColor::create(Color color) {
    return std::make_shared<LayerColor>(color);
}

void LayerColor::draw(Canvas& canvas, const Pen& pen) const {
    canvas.fill(pen, {{}, getContentSize()});
}

} // namespace drova

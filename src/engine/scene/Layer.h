#pragma once

#include "engine/scene/Node.h"

namespace drova {

/// A window-sized group. Its position is its lower left corner, but it scales and turns about its centre.
class Layer : public Node {
public:
    Layer();

    static std::shared_ptr<Layer> create();

    /// A screen's set-up, run once after construction.
    virtual bool init() { return true; }
};

/// A layer filled with one colour.
class LayerColor : public Layer {
public:
    explicit LayerColor(Color color);

    static std::shared_ptr<LayerColor> create(Color color);

protected:
    void draw(Canvas& canvas, const Pen& pen) const override;
};

} // namespace drova

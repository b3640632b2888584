#pragma once

#include "engine/scene/Node.h"

namespace drova::plant {

/// A cell of a list, which draws nothing of its own.
class CustomTableViewCell : public Node {
protected:
    void draw(Canvas&, const Pen&) const override {}
};

} // namespace drova::plant

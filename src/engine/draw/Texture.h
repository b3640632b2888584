#pragma once

#include "engine/core/Geometry.h"

namespace drova {

/// A picture ready to be drawn. When nothing is drawn it is only a size.
class Texture {
public:
    Size size() const;

    /// Unsmoothed sampling keeps the seams between tiles from showing.
    void setSmooth(bool smooth);
};

} // namespace drova

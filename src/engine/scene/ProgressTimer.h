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

    static std::shared_ptr<ProgressTimer> create(std::string_view frameName, Type type);

    float getPercentage() const;

    /// Kept within 0 to 100.
    void setPercentage(float percent);

    void describe(NodeDescription& description) const override;
};

} // namespace drova

#pragma once

#include "sidegames/plane/FieldLayer.h"
#include "sidegames/plane/Pieces.h"

namespace drova::plane {

/// The player's plane. It moves as the finger moves, wherever on the screen the finger is.
class PlaneLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    bool init() override;
    void onTouchMoved(const Touch& touch) override;

    Plane& getMyPlane() const { return *plane_; }
    static constexpr int getInitHP() { return 1000; }

    /// True when the plane is still flying and this touches it.
    bool isHitBy(const Node& danger) const;
    /// One hit, from an enemy or a bullet. False when it was the last: the plane explodes and fires no more.
    bool survivesHit();

private:
    Plane* plane_ = nullptr;
};

} // namespace drova::plane

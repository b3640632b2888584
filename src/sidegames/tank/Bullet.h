#pragma once

#include "engine/scene/Link.h"
#include "engine/scene/Sprite.h"
#include "sidegames/tank/Mover.h"

namespace drova::tank {

class Tank;

/// A tank's one shell. It waits hidden on the map, flies straight until something stops it, and can then be
/// fired again. It flies on when its tank is destroyed.
class Bullet : public Sprite, public Mover {
public:
    /// The shell is put on its tank's map.
    static std::shared_ptr<Bullet> createBulletWithTank(Tank& tank);
    void initBulletWithTank(Tank& tank);

    /// False while it is still in flight, or when its tank is gone.
    bool fire();
    /// Ends the flight without harming a wall. False when it was not flying.
    bool stopFire();
    /// Breaks the walls that it touches.
    void bulletBoom();
    void update(float seconds) override;

    bool getFlyState() const { return flying_; }
    void setFlyState(bool flying) { flying_ = flying; }

private:
    Link<Node> owner_;
    bool flying_ = false;
    Point step_;
};

} // namespace drova::tank

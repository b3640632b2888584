#pragma once

#include "sidegames/tank/Entity.h"
#include "sidegames/tank/Mover.h"

namespace drova::tank {

/// A tank that obeys each order once: move() plans the step and the next update takes it. The battle itself
/// is fought with Tank.
class TankEntity : public Entity, public Mover {
public:
    /// The entity is put on the map.
    static std::shared_ptr<TankEntity> createTankWithTankType(std::string_view frameName,
                                                              TileMapInfo& mapInfo);

    /// Plans the step of the present order. The step comes from the order alone, whatever the place given.
    void move(float x, float y);
    void update(float seconds) override;

    void initTankFrame();
    bool getIsCache() const { return framesCached_; }
    /// Turns the flag over.
    void setIsCache() { framesCached_ = !framesCached_; }

    std::string tankType;
    int userId = 0;
    int entityId = 0;

private:
    bool framesCached_ = false;
};

} // namespace drova::tank

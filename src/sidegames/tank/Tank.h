#pragma once

#include "sidegames/tank/Bullet.h"
#include "sidegames/tank/Order.h"

namespace drova::tank {

inline constexpr std::string_view kTankSheet = "tank.plist";

/// A mark that a tank can carry for its owner. The battle gives it no meaning.
enum enumObjectType : int {};

/// A tank on the map. An order turns it and plans a step of one map pixel; move() then takes the step,
/// unless a wall or another tank has blocked it.
class Tank : public Sprite, public Mover {
public:
    /// The tank and its shell are put on the map. The caller places it.
    static std::shared_ptr<Tank> createTankWithTankType(std::string_view frameName, TileMapInfo& mapInfo);
    void initTankWithTankType(std::string_view frameName, TileMapInfo& mapInfo);

    /// True when the step is free, or the shell was fired.
    bool command(enumOrder order);
    void move();
    void remove() { removeFromParent(); }

    /// Its bounding box, exactly. That of a turned picture is out by a rounding error, which is enough to put
    /// a tank that is flush with a wall inside it.
    Rect getHull() const;

    Bullet* getBullet() const { return bullet_.get(); }
    void setBullet(Bullet& bullet) { bullet_ = bullet; }
    /// Seconds since an enemy's last shot.
    float getBulletDelta() const { return bulletDelta_; }
    void setBulletDelta(float seconds) { bulletDelta_ = seconds; }
    enumObjectType getObjType() const { return objType_; }
    void setObjType(enumObjectType type) { objType_ = type; }
    const std::string& getUserId() const { return userId_; }
    void setUserId(std::string id) { userId_ = std::move(id); }

private:
    bool hasPlan() const { return getMovedRect().size != Size{}; }

    Link<Bullet> bullet_;
    float bulletDelta_ = 0;
    enumObjectType objType_{};
    std::string userId_;
};

} // namespace drova::tank

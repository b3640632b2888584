/*
 * Carries out a tank's orders against the map in two stages. command() turns the tank, tries its
 * shifted hull with collisionTest() and leaves the verdict in the block flag and the moved
 * rectangle; move() later reads both and places the tank at the rectangle's centre.
 */
#include "sidegames/tank/Tank.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"

namespace drova::tank {

std::shared_ptr<Tank> Tank::createTankWithTankType(std::string_view frameName, TileMapInfo& mapInfo) {
    frameCache().addSheet(kTankSheet);
    auto tank = std::make_shared<Tank>();
    mapInfo.getTileMap()->addChild(tank);
    tank->initTankWithTankType(frameName, mapInfo);
    return tank;
}

void Tank::initTankWithTankType(std::string_view frameName, TileMapInfo& mapInfo) {
    setSpriteFrame(frameName);
    setTileMapInfo(&mapInfo);
    printLine("cont: %f,%f", getContentSize().width, getContentSize().height);
    // The content size comes from the frame set above, so the scale cannot be worked out earlier.
    setScale(mapInfo.tankScale(getContentSize().height));
    setBullet(*Bullet::createBulletWithTank(*this));
}

bool Tank::command(enumOrder order) {
    if (order == ORDER_FIRE) {
        // A tank that opens with a shot stays, and can be hit, where it stands.
        if (!hasPlan()) {
            setMovedRect(getHull());
        }
        return bullet_->fire();
    }
    const auto course = courseOf(order);
    if (course) {
        setRotation(static_cast<float>(course->heading));
    }
    const Rect box = getHull();
    printLine("minx %f,  %f", box.minX(), box.minY());
    // An order without a course gives a step of zero, so the hull is tested where it stands.
    const Rect moved = shifted(box, course ? course->step : Point{});
    setBlock(getTileMapInfo()->collisionTest(moved));
    setMovedRect(getBlock() ? box : moved);
    return !getBlock();
}

Rect Tank::getHull() const {
    const float across = getContentSize().width * getScale();
    const float along = getContentSize().height * getScale();
    // At 90 or 270 degrees width and height change places; at 0 or 180 the remainder is 0 and they
    // stay.
    const bool sideways = static_cast<int>(getRotation()) % 180 != 0;
    return Rect::around(getPosition(), sideways ? Size{along, across} : Size{across, along});
}

void Tank::move() {
    if (hasPlan() && !getBlock()) {
        setPosition(movedCentre());
    }
}

} // namespace drova::tank

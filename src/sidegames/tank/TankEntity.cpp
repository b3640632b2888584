/*
 * Moves a tank by leaving a block flag and a planned rectangle for the next update. move() reads
 * the order, turns the entity and tests a hull of fixed size one step ahead; update() goes to the
 * centre of that rectangle and resets the order. An entity ordered to be born is put at its stored
 * place instead.
 */
#include "sidegames/tank/TankEntity.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "sidegames/tank/Tank.h"

namespace drova::tank {

namespace {
constexpr Size kHull{28, 28};
} // namespace

std::shared_ptr<TankEntity> TankEntity::createTankWithTankType(std::string_view frameName,
                                                               TileMapInfo& mapInfo) {
    frameCache().addSheet(kTankSheet);
    auto entity = std::make_shared<TankEntity>();
    entity->bindSprite(Sprite::fromFrame(frameName));
    entity->setTileMapInfo(&mapInfo);
    entity->setScale(mapInfo.tankScale(entity->getSprite()->getContentSize().height));
    mapInfo.getTileMap()->addChild(entity);
    return entity;
}

void TankEntity::move(float /*x*/, float /*y*/) {
    const auto course = courseOf(getOrder());
    if (course) {
        setRotation(static_cast<float>(course->heading));
    }
    const Point step = course ? course->step : Point{};
    const Rect box = getBoundingBox();
    printLine("rect_size:%f , %f", box.size.width, box.size.height);
    printLine("rect %f,  %f", box.minX(), box.minY());

    // An entity has no size of its own, so its box is the point at the middle of its picture.
    const Rect moved = Rect::around(box.origin + step, kHull);
    // With the middle at (100, 50) and a step of (0, 1), the tested hull runs from 86 to 114
    // across and from 37 to 65 up.
    setBlock(getTileMapInfo()->collisionTest(moved));
    setMovedRect(getBlock() ? box : moved);
    if (getBlock()) {
        setXY(getPosition().x - step.x, getPosition().y - step.y);
    }
}

void TankEntity::update(float /*seconds*/) {
    // A course that was blocked matches neither branch below, so its order stays set.
    const oenumOrder order = getOrder();
    if (order == OORDER_BORN) {
        logDebug("born   born  born!");
        setPosition({getPosx(), getPosy()});
        setOrder(OORDER_NONE);
    } else if (order != OORDER_NONE && order != OORDER_FIRE && !getBlock()) {
        setPosition(movedCentre());
        setOrder(OORDER_NONE);
    }
}

void TankEntity::initTankFrame() {
    frameCache().addSheet(kTankSheet);
    framesCached_ = true;
}

} // namespace drova::tank

/*
 * Holds a place and an order for an entity, logging the place whenever it is set or read and the
 * order when it is set.
 */
#include "sidegames/tank/Entity.h"

#include "engine/core/Log.h"

namespace drova::tank {

void Entity::setXY(float x, float y) {
    printLine("%f,,,%f", x, y);
    // The node's own position is left unchanged.
    stored_ = {x, y};
}

float Entity::getPosx() const {
    printLine("%f", stored_.x);
    return stored_.x;
}

float Entity::getPosy() const {
    printLine("%f", stored_.y);
    return stored_.y;
}

void Entity::setOrder(oenumOrder order) {
    printLine("ord  %d", order);
    order_ = order;
}

} // namespace drova::tank

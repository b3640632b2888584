#pragma once

#include "engine/scene/Sprite.h"

namespace drova::tank {

/// An order for an entity: the values of enumOrder, and one that has it born at its stored place.
enum oenumOrder : int { OORDER_NONE = 0, OORDER_FIRE = 5, OORDER_BORN = 6 };

/// A piece that is steered from outside: a picture, a stored place and the order it has been given.
class Entity : public Node {
public:
    void bindSprite(std::shared_ptr<Sprite> sprite) { sprite_ = &addChild(std::move(sprite)); }
    Sprite* getSprite() const { return sprite_; }

    void setXY(float x, float y);
    float getPosx() const;
    float getPosy() const;

    void setOrder(oenumOrder order);
    oenumOrder getOrder() const { return order_; }

private:
    Sprite* sprite_ = nullptr;
    Point stored_;
    oenumOrder order_ = OORDER_NONE;
};

} // namespace drova::tank

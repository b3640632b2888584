/*
 * Hangs a picture on an entity and gives the entity the picture's size.
 */
#include "sidegames/egg/ReggEntity.h"

namespace drova::egg {

void ReggEntity::bindSprite(std::shared_ptr<Sprite> sprite) {
    // Read first, because the move below empties the pointer.
    const Size size = sprite->getContentSize();
    setContentSize(size);
    sprite_ = &addChild(std::move(sprite), {size.width / 2, size.height / 2});
}

} // namespace drova::egg

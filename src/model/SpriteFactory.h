#pragma once

#include <memory>

#include "engine/scene/Sprite.h"

namespace drova {

/// The words of praise for a good shot, and the stars of the level grid.
class SpriteFactory {
public:
    /// Null for fewer than five balls.
    static std::shared_ptr<Sprite> productPraiseWord(int ballsCleared);

    /// A laser is always praised.
    static std::shared_ptr<Sprite> LaserPraiseWord(int ballsCleared);

    static std::shared_ptr<Sprite> productLevelStar(int stars);
};

} // namespace drova

#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace drova::plane {

/// The land under the plane: two copies of one picture that slide down by a point a frame.
class GameBackgroundLayer : public Layer {
public:
    bool init() override;
    void update(float seconds) override;

private:
    Sprite* lower_ = nullptr;
    Sprite* upper_ = nullptr;
};

} // namespace drova::plane

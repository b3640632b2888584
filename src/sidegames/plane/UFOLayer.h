#pragma once

#include <array>

#include "sidegames/plane/FieldLayer.h"
#include "sidegames/plane/Pieces.h"

namespace drova::plane {

/// The gifts that fall for the plane to catch: one arms the big bomb, the other makes the shots stronger.
class UFOLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    bool init() override;
    void update(float seconds) override;

    void addGiftSprite();
    void giftMoveFinished(Gift& gift) { retire(gifts_, gift); }
    /// Says what a gift was, where it was caught.
    void showAnnotation(const Gift& gift);

private:
    void take(Gift& gift);
    void addNote(std::string_view frameName, Point place, float secondsIn, float secondsOut);

    std::array<int, 2> flyTimes_{}; ///< By kind.
    std::vector<Gift*> gifts_;
};

} // namespace drova::plane

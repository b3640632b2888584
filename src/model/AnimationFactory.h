#pragma once

#include <string_view>

#include "engine/draw/SpriteFrame.h"
#include "model/BubbleTypes.h"

namespace drova {

/// The game's frame animations. Their sheet must have been registered.
class AnimationFactory {
public:
    /// The frames whose names are the format with its "%03d" counted up, or down, from one number to another.
    static AnimationPtr create(std::string_view format, int from, int to, float delay, bool restore);
    static AnimationPtr createReverse(std::string_view format, int from, int to, float delay, bool restore);

    static AnimationPtr createLaserAnimation();
    static AnimationPtr createLiveBrokenAnimation();
    static AnimationPtr createCoinAnimation();

    static AnimationPtr createBubbleExplode(BubbleTypes colour);
    static AnimationPtr createABubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_A); }
    static AnimationPtr createBBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_B); }
    static AnimationPtr createCBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_C); }
    static AnimationPtr createDBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_D); }
    static AnimationPtr createEBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_E); }
    static AnimationPtr createFBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_F); }
    static AnimationPtr createGBubbleExplode() { return createBubbleExplode(BUBBLE_TYPE_G); }

    /// One turn of a ball. The speed is the seconds between two steps of its chain.
    static AnimationPtr createBallRotate(BubbleTypes colour, float speed);
    static AnimationPtr createBallReverseRotate(BubbleTypes colour, float speed);

    /// The exit hole: opening and closing at rest, opening for a chain that nears, closing behind a lost one.
    static AnimationPtr createDieAnimation();
    static AnimationPtr createDyingAnimation();
    static AnimationPtr createDiedAnimation();
};

} // namespace drova

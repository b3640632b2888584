/*
 * Builds frame animations out of numbered pictures in the frame cache. The public methods choose a
 * name format, a range, a delay and whether to restore; framesOf turns format and range into
 * frames, reversed flips them, and animationOf wraps the result. The exit hole's three animations
 * share one list of frames, played in different orders.
 */
#include "model/AnimationFactory.h"

#include <algorithm>

#include "engine/Engine.h"
#include "services/AssetsHelper.h"
#include "services/U.h"

namespace drova {

namespace {

using Frames = std::vector<FramePtr>;

constexpr bool kRestore = true;
constexpr bool kKeepLastFrame = false;

// Numbering starts at 1, so each count is also the number of the last frame.
constexpr int kFramesOfATurn = 15;
constexpr int kFramesOfABurst = 5;
constexpr int kFramesOfABeam = 2;
constexpr int kFramesOfABreakingLife = 5;
constexpr int kFramesOfAStar = 4;

constexpr float kBurstDelay = 0.09f;
constexpr float kBriskDelay = 0.1f;
constexpr float kCalmDelay = 0.25f;

// Both ends are included: "star_%03d.png" from 1 to 4 gives star_001.png to star_004.png. It only
// counts up, so a from above to gives no frames.
Frames framesOf(std::string_view format, int from, int to) {
    constexpr std::string_view kNumber = "%03d";
    // Without a "%03d" the place is the end of the format, and the number is appended there
    // instead of replace throwing.
    const std::size_t place = std::min(format.find(kNumber), format.size());
    Frames frames;
    for (int number = from; number <= to; ++number) {
        frames.push_back(
            frameCache().get(std::string(format).replace(place, kNumber.size(), formatText("%03d", number))));
    }
    return frames;
}

Frames reversed(Frames frames) {
    std::ranges::reverse(frames);
    return frames;
}

AnimationPtr animationOf(Frames frames, float delay, bool restore) {
    return std::make_shared<const Animation>(Animation{std::move(frames), delay, restore});
}

std::string turnFormat(BubbleTypes colour) {
    return colourLetter(colour) + std::string("_%03d.png");
}

float turnDelay(float speed) {
    // A speed of 0.1 gives 0.13 seconds a frame, so a turn of 15 frames takes 1.95 seconds.
    constexpr double kStepsPerFrame = 1.3;
    return static_cast<float>(speed * kStepsPerFrame);
}

/// From shut to open.
Frames exitHoleFrames() {
    // The text after the last comma is the number of frames, and the text before it is the format.
    const std::string_view pattern = AssetsHelper::TEXTURE_NAME_GUI_DEFEND_FLAG;
    const std::size_t comma = pattern.rfind(',');
    return framesOf(pattern.substr(0, comma), 1, U::leadingInt(pattern.substr(comma + 1)));
}

} // namespace

AnimationPtr AnimationFactory::create(std::string_view format, int from, int to, float delay, bool restore) {
    return animationOf(framesOf(format, from, to), delay, restore);
}

AnimationPtr AnimationFactory::createReverse(std::string_view format, int from, int to, float delay,
                                             bool restore) {
    // The caller names the high number first, as in 15 to 1. The ends are swapped for framesOf,
    // which loads 1 to 15, and the list is then flipped.
    return animationOf(reversed(framesOf(format, to, from)), delay, restore);
}

AnimationPtr AnimationFactory::createLaserAnimation() {
    return create("dian_%03d.png", 1, kFramesOfABeam, kBriskDelay, kRestore);
}

AnimationPtr AnimationFactory::createLiveBrokenAnimation() {
    return create("live_broken_%03d.png", 1, kFramesOfABreakingLife, kBriskDelay, kKeepLastFrame);
}

AnimationPtr AnimationFactory::createCoinAnimation() {
    return create("star_%03d.png", 1, kFramesOfAStar, kBriskDelay, kRestore);
}

AnimationPtr AnimationFactory::createBubbleExplode(BubbleTypes colour) {
    const std::string format = colourLetter(colour) + std::string("_explode_%03d.png");
    return create(format, 1, kFramesOfABurst, kBurstDelay, kKeepLastFrame);
}

AnimationPtr AnimationFactory::createBallRotate(BubbleTypes colour, float speed) {
    return create(turnFormat(colour), 1, kFramesOfATurn, turnDelay(speed), kRestore);
}

AnimationPtr AnimationFactory::createBallReverseRotate(BubbleTypes colour, float speed) {
    return createReverse(turnFormat(colour), kFramesOfATurn, 1, turnDelay(speed), kRestore);
}

AnimationPtr AnimationFactory::createDieAnimation() {
    Frames frames = exitHoleFrames();
    // reversed works on its own copy, so frames 1 2 3 become 1 2 3 3 2 1, with the open and shut
    // frames each doubled where the cycle turns.
    const Frames closing = reversed(frames);
    frames.insert(frames.end(), closing.begin(), closing.end());
    return animationOf(std::move(frames), kCalmDelay, kRestore);
}

AnimationPtr AnimationFactory::createDyingAnimation() {
    // Keeping the last frame leaves the hole open afterwards.
    return animationOf(exitHoleFrames(), kCalmDelay, kKeepLastFrame);
}

AnimationPtr AnimationFactory::createDiedAnimation() {
    // Starts from the open frame and ends shut, at a shorter delay than the opening.
    return animationOf(reversed(exitHoleFrames()), kBriskDelay, kKeepLastFrame);
}

} // namespace drova

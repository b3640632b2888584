/*
 * Builds a gate from two copies of one pipe picture and hands both to the caller's layer, without
 * moving them afterwards.
 */
#include "sidegames/egg/Pipe.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "sidegames/Basics.h"
#include "sidegames/egg/Player.h"

namespace drova::egg {

namespace {
constexpr int kDepth = 2000;
constexpr float kGapInEggs = 5;
// Where the upper pipe may end, in fractions of the window's height.
constexpr float kLowestMouth = 0.35f;
constexpr float kHighestMouth = 0.65f;
} // namespace

void Pipe::SpawnPipe(Node& layer) const {
    logDebug("SPAWN PIPE");
    // The draw is cut off, not scaled: 0.1 and 0.3 both give 0.35.
    const float mouth = std::clamp(static_cast<float>(randomFraction()), kLowestMouth, kHighestMouth);
    const float gap = kGapInEggs * Sprite::fromFile(Player::kPicture)->getContentSize().height;

    Sprite& upper = layer.addChild(Sprite::fromFile("Pipe.png"), kDepth);
    const Size size = upper.getContentSize();
    // Positions are centres, so half a height up puts the pipe's lower end at the mouth.
    upper.setPosition(windowAt(1, mouth) + Point{size.width, size.height / 2});
    // Centres one height plus the gap apart leave exactly the gap open.
    layer.addChild(Sprite::fromFile("Pipe.png"), upper.getPosition() - Point{0, gap + size.height}, kDepth);
}

} // namespace drova::egg

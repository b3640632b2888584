/*
 * Animates short-lived decorations with action sequences. Sunbeams and words both end in
 * spriteMoveFinished, which takes the node off its parent.
 */
#include "puzzle/SelectionDecorations.h"

#include "engine/actions/Actions.h"
#include "engine/core/Log.h"
#include "engine/scene/Sprite.h"
#include "services/GameUtils.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr int kSunbeamKinds = 3;
constexpr Point kTopCentre{0.5f, 1};
constexpr Point kWordRise{0, 70};

} // namespace

void sunLightingCallback(Node& screen) {
    const std::string frame = formatText("sun_lighting_%03d.png", GameUtils::random(1, kSunbeamKinds));
    auto& beam = screen.addChild(Sprite::fromFrame(frame), at(Layout::HALF_WIDTH, Layout::HEIGHT), 1);
    beam.setAnchorPoint(kTopCentre);
    // The next beam starts after 10 seconds, while this one turns for 5 more, so neighbouring
    // beams overlap.
    beam.runAction(sequence(rotateBy(10, -15), call([&screen] { sunLightingCallback(screen); }),
                            rotateBy(5, -5), call([&beam] { spriteMoveFinished(beam); })));
}

void showWord(Node& word) {
    word.setOpacity(0);
    word.runAction(sequence(fadeIn(0.2f), fadeOut(2)));
    word.runAction(pulse(0.2f, 0.8f));
    // Runs alongside the fade and the pulse. The word's life is set by this 2-second rise, which
    // removes it at the end.
    word.runAction(sequence(moveBy(2, kWordRise), call([&word] { spriteMoveFinished(word); })));
}

void spriteMoveFinished(Node& sprite) {
    sprite.removeFromParent();
}

} // namespace drova

/*
 * Animates the HUD's life icons by adding sprites to the given screen and running timed actions on
 * them. A gained life flies in and stays as the icon. A lost one is played by two sprites tied
 * only by matching delays, so their durations must change together.
 */
#include "arcade/LifeEffects.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Sprite.h"
#include "frontend/Screen.h"
#include "model/AnimationFactory.h"
#include "playfield/screen/FrameLayer.h"
#include "services/Layout.h"

namespace drova {

namespace {

constexpr int kEmptyIconDepth = 2;
constexpr int kLostLifeDepth = 3;
constexpr int kNewLifeDepth = 22;
constexpr int kEmitterTag = 110;
constexpr int kOffScreen = 30;

void addEmitter(Sprite& life) {
    const Size size = life.getContentSize();
    ParticleSystem& fire = life.addChild(ParticleSystem::sun(), {size.width / 2, size.height / 2}, 1);
    fire.setTag(kEmitterTag);
    fire.setStartSize(80);
    fire.setTexture(textureCache().load("effects/fire.png"));
}

void removeEmitter(Node& life) {
    life.getChildByTag(kEmitterTag)->removeFromParent();
}

} // namespace

void liveAddAction(Node& screen, int icon) {
    const int side = randomSource().next() % 2;
    logDebug("r:%d", side + 1);
    const Point corner =
        at(side == 1 ? Layout::WIDTH + kOffScreen : -kOffScreen, Layout::HEIGHT + kOffScreen);

    Sprite& life = screen.addChild(Sprite::fromFrame("live.png"), corner, kNewLifeDepth);
    life.setVisible(false);
    addEmitter(life);
    // After a flight of 1 s the fire goes out, and four steps of 0.15 s make the icon pulse,
    // ending at scale 1.
    life.runAction(sequence(show(), easeSineOut(moveTo(1, hudIconPlace(icon))),
                            call([&life] { removeEmitter(life); }), scaleTo(0.15f, 0.4f), scaleTo(0.15f, 1),
                            scaleTo(0.15f, 0.4f), scaleTo(0.15f, 1)));
}

void liveSubAction(Node& screen, int icon, std::function<void()> whenShattered) {
    Sprite& life = screen.addChild(Sprite::fromFrame("live.png"), hudIconPlace(icon), kLostLifeDepth);
    life.runAction(sequence(scaleTo(0.2f, 0.4f), easeSineOut(moveTo(1.5f, screenCentre())), removeSelf()));
    // Starts when the 0.2 s shrink ends, so the two actions do not scale at the same time; both
    // end at 1.7 s.
    life.runAction(sequence(delay(0.2f), scaleTo(1.5f, 1.5f)));

    Sprite& shards =
        screen.addChild(Sprite::fromFrame("live_broken_001.png"), screenCentre(), kLostLifeDepth);
    shards.setVisible(false);
    // Shown at 0.2 + 1.5 = 1.7 s, just as the flying life removes itself, with the callback run
    // before the shards go.
    shards.runAction(sequence(delay(1.7f), show(), animate(AnimationFactory::createLiveBrokenAnimation()),
                              call(std::move(whenShattered)), removeSelf()));
    shards.runAction(sequence(delay(1.6f), fadeOut(1)));

    screen.addChild(Sprite::fromFrame("live_black.png"), hudIconPlace(icon), kEmptyIconDepth);
}

} // namespace drova

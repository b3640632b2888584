/*
 * Makes the particle systems and animations of each colour once, all of them stopped, and later
 * moves and restarts them wherever the field asks. initParticleEffect must run before a trail,
 * ring, roll or burst is shown, because it fills the tables that those read without a null check.
 * The tables are indexed by the colour's value, with place 0 for balls without one. As a colour
 * has a single trail and a single ring, a new request takes the system away from where it last
 * played.
 */
#include "playfield/scene/Effects.h"

#include "engine/Engine.h"
#include "engine/actions/Actions.h"
#include "model/AnimationFactory.h"
#include "playfield/Depths.h"

namespace drova {

namespace {

constexpr std::array kColours{BUBBLE_TYPE_A, BUBBLE_TYPE_B, BUBBLE_TYPE_C, BUBBLE_TYPE_D,
                              BUBBLE_TYPE_E, BUBBLE_TYPE_F, BUBBLE_TYPE_G};

// Kept in the order of kColours, since a maker is found by the colour's distance from
// BUBBLE_TYPE_A: B is at 1, G at 6.
constexpr std::array kBurstMakers{
    AnimationFactory::createABubbleExplode, AnimationFactory::createBBubbleExplode,
    AnimationFactory::createCBubbleExplode, AnimationFactory::createDBubbleExplode,
    AnimationFactory::createEBubbleExplode, AnimationFactory::createFBubbleExplode,
    AnimationFactory::createGBubbleExplode};

constexpr Point kIdleTrailPlace{100, 100};

std::string animationName(BubbleTypes colour, const char* motion) {
    return formatText("bubble_%c_%s", colourLetter(colour), motion);
}

void restartAt(ParticleSystem& particles, Point position) {
    particles.setPosition(position);
    particles.resetSystem();
}

} // namespace

Effects::Effects(Node& layer, const SceneRules& rules)
    : layer_(layer),
      rules_(rules),
      particleBatchNode_(layer.addChild(ParticleBatchNode::create(rules.particleCapacity), depth::kEffect)) {}

void Effects::initParticleEffect(int speed) {
    tracks_[0] = &addStopped("effects/track_two.plist");
    tracks_[0]->setTexture(textureCache().load("effects/spark.png"));
    for (const BubbleTypes colour : kColours) {
        tracks_[colour] = &addStopped(formatText("effects/track_%c.plist", colourLetter(colour)));
    }
    // Walks the whole array, place 0 included, so no place may still be null here.
    for (ParticleSystem* trail : tracks_) {
        trail->setPosition(kIdleTrailPlace);
    }
    laserTrack_ = &addStopped("effects/laser_track.plist");
    explodingRings_[0] = &addStopped(rules_.plainRing);

    // Milliseconds become seconds: a speed of 40 gives 0.04. This has to come before the next
    // loop, which fetches the rotations from the cache by the names they are stored under here.
    createAnimationCache(static_cast<float>(speed) / 1000);
    for (const BubbleTypes colour : kColours) {
        explodingRings_[colour] =
            &addStopped(formatText("effects/exploding_ring_%c.plist", colourLetter(colour)));
        bursts_[colour] = kBurstMakers[colour - BUBBLE_TYPE_A]();
        animationCache().add(animationName(colour, "explode"), bursts_[colour]);
        rotations_[colour] = animationCache().get(animationName(colour, "rotation"));
        reverseRotations_[colour] = animationCache().get(animationName(colour, "reverse_rotation"));
    }
}

void Effects::createAnimationCache(float tickSeconds) {
    for (const BubbleTypes colour : kColours) {
        animationCache().add(animationName(colour, "rotation"),
                             AnimationFactory::createBallRotate(colour, tickSeconds));
        animationCache().add(animationName(colour, "reverse_rotation"),
                             AnimationFactory::createBallReverseRotate(colour, tickSeconds));
    }
    animationCache().add("laser_animation", AnimationFactory::createLaserAnimation());
}

ParticleSystem& Effects::addStopped(const std::string& file) {
    ParticleSystem& particles = layer_.addChild(ParticleSystem::create(file), depth::kEffect);
    particles.stopSystem();
    return particles;
}

void Effects::startTrail(const Ball& ball) {
    restartAt(getShootParticle(ball.type), ball.getPosition());
}

void Effects::showRing(BubbleTypes type, Point position) {
    restartAt(getClearParticle(type), position);
}

// Made anew for each call and removed when it has finished, unlike the trails and rings, because
// the sparks of several rest labels can burn at the same time.
void Effects::showRestSpark(Point position) {
    particleBatchNode_.addChild(ParticleSystem::create("effects/run_exit.plist"), position, depth::kEffect)
        .setAutoRemoveOnFinish(true);
}

void Effects::spin(Ball& ball, const ByColour<AnimationPtr>& animations) {
    if (isColour(ball.type) && ball.getSkill() == BUBBLE_SKILL_NONE) {
        ball.runAction(repeatForever(animate(animations[ball.type])), ball.pathIndex);
    }
}

// Stops the endless roll first, so that it does not compete with the burst for the ball's picture.
// The ball is removed at the end of the sequence, so callers must not count on it after that. A
// ball without a colour has its actions stopped and nothing more.
void Effects::burst(Ball& ball) const {
    ball.stopAllActions();
    if (isColour(ball.type)) {
        ball.runAction(sequence(animate(bursts_[ball.type]), call([&ball] { deleJumpFinsihed(ball); })));
    }
}

} // namespace drova

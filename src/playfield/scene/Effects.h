#pragma once

#include <array>

#include "engine/particles/ParticleSystem.h"
#include "model/Ball.h"
#include "playfield/FieldRules.h"

namespace drova {

/// The sparkle of the field: rolling and bursting marbles, the trails of shots and the rings of clears.
///
/// There is one trail and one ring for each colour, made with the level and moved to wherever it is needed.
class Effects {
public:
    Effects(Node& layer, const SceneRules& rules);

    /// The marbles roll in step with the level's speed, in milliseconds for each tick.
    void initParticleEffect(int speed);
    static void createAnimationCache(float tickSeconds);

    ParticleSystem& getShootParticle(BubbleTypes type) { return *tracks_[isColour(type) ? type : 0]; }
    ParticleSystem& getClearParticle(BubbleTypes type) { return *explodingRings_[isColour(type) ? type : 0]; }
    ParticleSystem& laserTrack() { return *laserTrack_; }

    void startTrail(const Ball& ball);
    void showRing(BubbleTypes type, Point position);

    /// The spark under a rest-score label.
    void showRestSpark(Point position);

    /// A ball with a skill keeps its face still.
    void startBallRotateAnimation(Ball& ball) const { spin(ball, rotations_); }
    void startBallReverseRotateAnimation(Ball& ball) const { spin(ball, reverseRotations_); }

    /// The ball bursts and then leaves the field.
    void burst(Ball& ball) const;

private:
    /// Place 0 serves the balls that have no colour.
    template <class T>
    using ByColour = std::array<T, BUBBLE_TYPE_G + 1>;

    ParticleSystem& addStopped(const std::string& file);
    static void spin(Ball& ball, const ByColour<AnimationPtr>& animations);
    static void deleJumpFinsihed(Ball& ball) { ball.removeFromParent(); }

    Node& layer_;
    const SceneRules& rules_;
    Node& particleBatchNode_;
    ByColour<ParticleSystem*> tracks_{};
    ByColour<ParticleSystem*> explodingRings_{};
    ParticleSystem* laserTrack_ = nullptr;

    // Held here as well as in the cache, where the next level replaces them while this one fades out.
    ByColour<AnimationPtr> rotations_;
    ByColour<AnimationPtr> reverseRotations_;
    ByColour<AnimationPtr> bursts_;
};

} // namespace drova

#pragma once

#include "engine/scene/Sprite.h"
#include "sidegames/plane/FieldLayer.h"

namespace drova::plane {

/// The boss's fire. Each bullet flies from the boss to a random point below the window.
class EnemyBulletLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    void update(float seconds) override;

    void bossStartShooting();
    /// No new bullets; those in the air still hurt.
    void holdFire();
    /// No new bullets, and those in the air are harmless.
    void bossStopShooting();

    void addBossBulletSet();
    void bossBulletMoveFinished(Sprite& bullet) { retire(bullets_, bullet); }
    void changeSceneCallBack();

private:
    std::vector<Sprite*> bullets_;
};

} // namespace drova::plane

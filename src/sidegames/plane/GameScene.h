#pragma once

#include "engine/scene/Scene.h"
#include "sidegames/plane/BulletLayer.h"
#include "sidegames/plane/ControlLayer.h"
#include "sidegames/plane/EnemyBulletLayer.h"
#include "sidegames/plane/EnemyLayer.h"
#include "sidegames/plane/GameBackgroundLayer.h"
#include "sidegames/plane/PlaneLayer.h"
#include "sidegames/plane/UFOLayer.h"

namespace drova::plane {

/// One game of the plane shooter. Enemies come ever more often, then the boss; the game is won when the sky
/// is clear of them all, and lost when the plane has no hit points left.
class GameScene : public Scene {
public:
    GameScene();
    static ScenePtr create();

    GameBackgroundLayer& getGameBackgroundLayer() const { return background_; }
    PlaneLayer& getPlaneLayer() const { return plane_; }
    UFOLayer& getUFOLayer() const { return gifts_; }
    BulletLayer& getBulletLayer() const { return bullets_; }
    EnemyLayer& getEnemyLayer() const { return enemies_; }
    ControlLayer& getControlLayer() const { return control_; }
    EnemyBulletLayer& getEnemyBulletLayer() const { return enemyBullets_; }

    /// Calls back after a moment, in which the last explosion plays out. Only a game's first ending counts.
    void endSoon(TimerCallback changeScene);
    void showResult(bool isWin) const;

private:
    GameBackgroundLayer& background_;
    BulletLayer& bullets_;
    EnemyBulletLayer& enemyBullets_;
    EnemyLayer& enemies_;
    PlaneLayer& plane_;
    UFOLayer& gifts_;
    ControlLayer& control_;
    bool ending_ = false;
};

} // namespace drova::plane

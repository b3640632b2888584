#pragma once

#include "engine/scene/Link.h"
#include "sidegames/plane/FieldLayer.h"
#include "sidegames/plane/Pieces.h"

namespace drova::plane {

/// The enemies and their boss. It brings them in, and settles their meetings with the shots and the plane.
class EnemyLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    bool init() override;
    void update(float seconds) override;

    void startAddEnemy();
    void stopAddEnemy();
    /// One tick: perhaps an enemy, and a better chance of the next. The boss comes when that passes 1.
    void addEnemySprite();
    void enemyMoveFinished(Enemy& enemy) { retire(enemies_, enemy); }

    void setBossWarningOn();
    void addBossSprite();
    void bossStartMove();
    /// Null before the boss comes and after it has gone.
    Enemy* getBossSprite() const { return boss_.get(); }

    void changeSceneCallBack();

private:
    struct Kind {
        std::string_view frameName;
        int flyTime;
        int hitPoints;
    };

    Enemy& addEnemy(std::string_view frameName, int hitPoints);
    void meetShots(Enemy& enemy);
    void meetPlane(Enemy& enemy);
    void damage(Enemy& enemy, int points);
    void showBossDamage();
    bool isSkyClear() const { return bossAppeared_ && enemies_.empty(); }
    void endGame();

    std::vector<Kind> kinds_;
    float appearProbability_ = 0;
    float deltaAppearProbability_ = 0;
    std::vector<Enemy*> enemies_; ///< Oldest first, the boss included.
    Sprite* bossWarning_ = nullptr;
    Link<Enemy> boss_;
    bool bossAppeared_ = false;
};

} // namespace drova::plane

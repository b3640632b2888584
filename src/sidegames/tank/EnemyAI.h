#pragma once

#include <array>
#include <vector>

#include "sidegames/tank/Tank.h"

namespace drova::tank {

/// The other side of the battle, and its judge. It brings in enemy tanks, drives them straight on until
/// something blocks them, and settles every meeting of tanks and shells before anyone moves.
class EnemyAI {
public:
    static std::unique_ptr<EnemyAI> createEnemyAIWithTank(std::shared_ptr<Tank> player);
    void initEnemyAIWithTank(std::shared_ptr<Tank> player);

    void update(float seconds);
    void addTank(float seconds);
    void tankAction(float seconds);
    void collisionTest();
    void move();

    /// Touching counts.
    static bool IsRectIntersect(const Rect& a, const Rect& b) { return a.intersects(b); }

private:
    void blockMeetingTanks();
    void cancelMeetingShells();
    void destroyEnemyHit();
    void hidePlayerIfHit();
    /// The oldest enemy's shell that is flying into this box, if any.
    Bullet* enemyShellMeeting(const Rect& box) const;

    std::vector<std::shared_ptr<Tank>> enemies_; ///< Oldest first.
    std::shared_ptr<Tank> player_;
    std::array<Point, 3> spawnPoints_; ///< One for each kind of enemy.
};

} // namespace drova::tank

#pragma once

#include "sidegames/plane/FieldLayer.h"
#include "sidegames/plane/Pieces.h"

namespace drova::plane {

/// The plane's fire: a steady stream of shots that gifts make stronger, and the big bomb, a wall of shots
/// that sweeps the whole window.
class BulletLayer : public FieldLayer {
public:
    using FieldLayer::FieldLayer;
    bool init() override;

    void startShooting();
    void stopShooting();
    void addBullet();
    void launchBigBomb();
    /// Two upgrades are all there are.
    void setBulletLevelUP();
    void bulletMoveFinished(Shot& shot) { retire(shots_, shot); }

    /// Big bombs included.
    const std::vector<Shot*>& getShots() const { return shots_; }

private:
    void launch(BulletUserData data, Point from);

    std::vector<Shot*> shots_;
    std::vector<SpriteBatchNode*> batches_; ///< By level.
    int damage_ = 0;
    int level_ = 0;
};

} // namespace drova::plane

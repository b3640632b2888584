#pragma once

#include "engine/scene/Scene.h"
#include "sidegames/tank/EnemyAI.h"
#include "sidegames/tank/Panel.h"

namespace drova::tank {

/// The battlefield: the map, the player's tank, the pad and the enemies. The battle has no end, and every
/// round is fought on the same map.
class CityScene : public Layer {
public:
    explicit CityScene(int round) : round_(round) {}
    static ScenePtr scene(int round = 0) { return makeScene<CityScene>(round); }
    static std::shared_ptr<CityScene> create(int round);

    bool init() override;
    void onEnter() override;
    void update(float seconds) override;

    int getRound() const { return round_; }
    void setRound(int round) { round_ = round; }

private:
    void addPlayer();

    int round_;
    std::unique_ptr<TileMapInfo> mapInfo_;
    std::shared_ptr<Tank> player_;
    Panel* pad_ = nullptr;
    std::unique_ptr<EnemyAI> enemyAI_;
};

} // namespace drova::tank

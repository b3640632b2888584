/*
 * Sets up a battlefield and drives it frame by frame. The order in init() matters: the player's
 * tank is created on the map, and the enemy side reads that map through the player.
 */
#include "sidegames/tank/CityScene.h"

#include "engine/core/Log.h"

namespace drova::tank {

namespace {
constexpr int kPadDepth = 3;
constexpr float kStartTilesLeftOfMiddle = 3;
} // namespace

std::shared_ptr<CityScene> CityScene::create(int round) {
    auto field = std::make_shared<CityScene>(round);
    return field->init() ? field : nullptr;
}

bool CityScene::init() {
    mapInfo_ = TileMapInfo::createMapInfoWithFile("Round5.tmx");
    addChild(mapInfo_->getTileMap());
    addPlayer();
    pad_ = &addChild(std::make_shared<Panel>(), kPadDepth);
    pad_->init();
    enemyAI_ = EnemyAI::createEnemyAIWithTank(player_);
    return true;
}

void CityScene::addPlayer() {
    const Size map = mapInfo_->getTileMap()->getContentSize();
    const Size tile = mapInfo_->getTileMap()->getTileSize();
    player_ = Tank::createTankWithTankType("player2U.png", *mapInfo_);
    // On a map 640 wide with tiles of 32, the tank starts at x = 320 - 96 = 224 and y = 32, one
    // tile above the lower edge.
    player_->setPosition({map.width / 2 - kStartTilesLeftOfMiddle * tile.width, tile.height});

    const Size tank = player_->getContentSize();
    printLine("%f,%f", map.width / tile.width, map.height / tile.height);
    printLine("%f, %f, %f, %f, %f", map.width / 2, tile.width, tile.height, tank.width, tank.height);
    printLine("tank_Pos: %f,%f", player_->getPosition().x, player_->getPosition().y);
}

void CityScene::onEnter() {
    Layer::onEnter();
    scheduleUpdate();
}

void CityScene::update(float seconds) {
    // The player's order goes first, because the enemy side's update judges the planned steps and
    // then moves the player as well.
    player_->command(pad_->getOrder());
    enemyAI_->update(seconds);
}

} // namespace drova::tank

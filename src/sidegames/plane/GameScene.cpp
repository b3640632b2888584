#include "sidegames/plane/GameScene.h"

#include "sidegames/plane/ResultScene.h"

namespace drova::plane {

namespace {
constexpr float kEndingSeconds = 1;
} // namespace

// The layers are added from the bottom up, and set up in the order in which they take their turns in a frame.
GameScene::GameScene()
    : background_(addChild(std::make_shared<GameBackgroundLayer>())),
      bullets_(addChild(std::make_shared<BulletLayer>(*this))),
      enemyBullets_(addChild(std::make_shared<EnemyBulletLayer>(*this))),
      enemies_(addChild(std::make_shared<EnemyLayer>(*this))),
      plane_(addChild(std::make_shared<PlaneLayer>(*this))),
      gifts_(addChild(std::make_shared<UFOLayer>(*this))),
      control_(addChild(std::make_shared<ControlLayer>(*this))) {
    for (Layer* layer :
         std::initializer_list<Layer*>{&background_, &plane_, &gifts_, &bullets_, &enemies_, &control_}) {
        layer->init();
    }
}

ScenePtr GameScene::create() {
    loadSheet();
    return std::make_shared<GameScene>();
}

void GameScene::endSoon(TimerCallback changeScene) {
    if (!ending_) {
        ending_ = true;
        scheduleOnce("result", kEndingSeconds, std::move(changeScene));
    }
}

void GameScene::showResult(bool isWin) const {
    fadeTo(ResultScene::create(isWin, control_.getScore()));
}

} // namespace drova::plane

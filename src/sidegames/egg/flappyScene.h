#pragma once

#include "engine/scene/Scene.h"
#include "sidegames/egg/EggScreen.h"
#include "sidegames/egg/Pipe.h"

namespace drova::egg {

/// The egg runner. The egg sinks unless the space key is held; four times a day that turns over. F and B
/// dash forwards and back, three times each between one turn and the next.
class flappyScene : public EggScreen {
public:
    flappyScene();
    static ScenePtr createScene() { return makeScene<flappyScene>(); }
    static std::shared_ptr<flappyScene> create();

    void onKeyPressed(Key key) override;
    void onKeyReleased(Key key) override;
    void restart_game() override;
    void return_game() override {}

    void changeGravity() { spaceUp_ = !spaceUp_; }
    void SpawnPipe(float /*seconds*/) { pipe_.SpawnPipe(*this); }

private:
    static constexpr int kDashes = 3;

    void addOwnPieces() override;
    bool absorbHit() override { return false; }
    void playFrame(bool newMinute) override;
    void riseOrSink();
    void dash(int& dashesLeft, float offset);

    Sprite* downArrow_ = nullptr;
    Sprite* upArrow_ = nullptr;
    bool spaceUp_ = true;
    bool flipped_ = false;
    int forwardDashes_ = kDashes;
    int backDashes_ = kDashes;
    Pipe pipe_;
};

} // namespace drova::egg

/*
 * Joins a picture button to the round chooser: a touch that begins within reach darkens the button
 * and sends its event to the scene, while an end or a cancel only releases it.
 */
#pragma once

#include "engine/scene/Link.h"
#include "sidegames/tank/ChoiceScene.h"
#include "sidegames/tank/Paddle.h"

namespace drova::tank {

/// A button of the round chooser. It tells the chooser once for each press.
class MyPaddle : public Paddle {
public:
    // Hides the function of the same name in Paddle, which would make a plain Paddle without these
    // touch handlers.
    static std::shared_ptr<MyPaddle> paddleWithTexture(std::string_view file);

    enum_evt getevttyp() const { return event_; }
    void setevttyp(enum_evt event) { event_ = event; }
    ChoiceScene* getpSence() const { return scene_.get(); }
    void setpSence(ChoiceScene& scene) { scene_ = scene; }

    bool paddleTouchBegan(const Touch& touch);
    void paddleTouchEnded() { setstate(PADDLE_STATE_UP); }

    bool onTouchBegan(const Touch& touch) override { return paddleTouchBegan(touch); }
    void onTouchEnded(const Touch&) override { paddleTouchEnded(); }
    void onTouchCancelled() override { paddleTouchEnded(); }

private:
    enum_evt event_ = EVT_PLAY;
    // Empty until setpSence() is called.
    Link<ChoiceScene> scene_;
};

} // namespace drova::tank

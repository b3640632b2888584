#pragma once

#include "engine/scene/Scene.h"

namespace drova {

class Renderer;
class SceneChange;
class Stage;
class InputRouter;

/// How one scene gives way to the next.
///
/// Both scenes run while it lasts and input is off. At its end the old one leaves the stage and the new one
/// hears onEnterTransitionDidFinish.
struct Transition {
    enum class Kind { Cut, Fade, Tiles };

    /// To black in the first half, out of it in the second.
    static constexpr Transition fade(float seconds) { return {Kind::Fade, seconds}; }

    /// The old scene breaks into tiles that shrink away over the new one.
    static constexpr Transition tiles(float seconds) { return {Kind::Tiles, seconds}; }

    Kind kind = Kind::Cut;
    float seconds = 0;
};

/// Runs the scenes. A frame is: actions, updates, timers, a change of scene if one is due, drawing.
class Director {
public:
    explicit Director(Renderer& renderer);
    ~Director();

    /// The window shows all of this area, scaled by one factor, between borders if need be.
    void setDesignResolution(Size size);
    Size getWinSize() const;

    void setWindowTitle(std::string_view title);
    void setAnimationInterval(float seconds) { interval_ = seconds; }

    /// Takes effect once the frame's call-backs have run, but the running scene gets no more input. Of
    /// several requests the last one holds.
    void replaceScene(ScenePtr scene, Transition transition = {});

    /// During a transition, the scene that is leaving.
    Scene* getRunningScene() const { return running_.get(); }
    bool isFading() const { return change_ != nullptr; }

    /// Holds actions, updates and timers. Drawing and input go on.
    void pause() { paused_ = true; }
    void resume() { paused_ = false; }
    bool isPaused() const { return paused_; }

    /// Stops and restarts the frames themselves. The first frame after a restart has no time step.
    void stopAnimation();
    void startAnimation();

    /// Ends the main loop after this frame or event; the running scene leaves the stage.
    void end() { ended_ = true; }
    bool hasEnded() const { return ended_; }

    Renderer& renderer() const { return renderer_; }

    // For the host

    /// Does nothing while the animation is stopped or once the loop has ended.
    void runFrame(float seconds);

    /// Draws the present state and shows it in the window, without a time step.
    void draw();

    /// The scene that the next frame will begin to show, if a change is due.
    Scene* getRequestedScene() const { return requested_.get(); }

    bool isAnimating() const { return animating_; }
    float getAnimationInterval() const { return interval_; }

    void touchDown(Point location);
    void touchMove(Point location);
    void touchUp(Point location);
    void cancelTouch();
    void keyDown(Key key);
    void keyUp(Key key);

    /// Ends the main loop for good: the running and the incoming scene leave the stage, which they can
    /// tell by hasEnded(), and are destroyed. Call it while the other services are still there; calling
    /// it again does nothing.
    void shutDown();

private:
    void changeScenes(float seconds);
    void beginSceneChange();
    void finishSceneChange();
    void abandonSceneChange();
    void retire(ScenePtr& scene);

    template <class Delivery>
    void deliverInput(Delivery deliver);

    Renderer& renderer_;
    std::unique_ptr<Stage> stage_;
    std::unique_ptr<InputRouter> input_;

    ScenePtr running_;
    ScenePtr incoming_; ///< On stage beside the running one while a change lasts.
    std::unique_ptr<SceneChange> change_;
    ScenePtr requested_;
    Transition requestedTransition_;

    float interval_ = 1.0f / 60;
    bool paused_ = false;
    bool animating_ = true;
    bool restarted_ = false;
    bool ended_ = false;
};

} // namespace drova

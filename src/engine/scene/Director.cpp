#include "engine/scene/Director.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <utility>

#include "engine/draw/Renderer.h"
#include "engine/input/InputRouter.h"
#include "engine/scene/SceneChange.h"
#include "engine/scene/Stage.h"

namespace drova {

namespace {

/// The pictures of a screen that has gone leave holes of megabytes in the heap. Those that the new screen
/// has not filled again would otherwise be kept for good.
void giveBackSpareMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Director::Director(Renderer& renderer)
    : renderer_(renderer), stage_(std::make_unique<Stage>()), input_(std::make_unique<InputRouter>()) {}

Director::~Director() {
    shutDown();
}

void Director::setDesignResolution(Size size) {
    renderer_.setDesignSize(size);
}

Size Director::getWinSize() const {
    return renderer_.designSize();
}

void Director::setWindowTitle(std::string_view title) {
    renderer_.setWindowTitle(title);
}

// The frame

void Director::stopAnimation() {
    animating_ = false;
    cancelTouch();
}

void Director::startAnimation() {
    restarted_ = restarted_ || !animating_;
    animating_ = true;
}

void Director::runFrame(float seconds) {
    if (animating_ && !ended_) {
        const float step = std::exchange(restarted_, false) ? 0 : seconds;
        if (!paused_) {
            stage_->scheduler().tick(step);
        }
        changeScenes(step);
        draw();
        stage_->release();
    }
    if (ended_) {
        shutDown();
    }
}

void Director::draw() {
    if (!renderer_.isDrawing()) {
        return;
    }
    Canvas& canvas = renderer_.beginFrame();
    if (change_) {
        change_->draw(canvas, *running_, *incoming_);
    } else if (running_) {
        running_->visit(canvas);
    }
    renderer_.showFrame();
}

// Scenes

void Director::replaceScene(ScenePtr scene, Transition transition) {
    if (scene) {
        requested_ = std::move(scene);
        requestedTransition_ = transition;
    }
}

/// A transition goes on while the director is paused: with input off, nothing could resume it.
void Director::changeScenes(float seconds) {
    if (change_) {
        change_->advance(seconds);
        if (change_->isOver()) {
            finishSceneChange();
        }
    }
    if (requested_ && !ended_) {
        beginSceneChange();
    }
}

void Director::beginSceneChange() {
    ScenePtr next = std::move(requested_);
    const Transition transition = requestedTransition_;
    if (next == running_ || next == incoming_) {
        return;
    }
    input_->cancelTouch();
    abandonSceneChange();

    if (running_ && transition.kind != Transition::Kind::Cut && transition.seconds > 0) {
        change_ = std::make_unique<SceneChange>(transition, *running_, renderer_);
        incoming_ = std::move(next);
        incoming_->onEnter();
    } else {
        retire(running_);
        running_ = std::move(next);
        running_->onEnter();
        running_->onEnterTransitionDidFinish();
    }
}

void Director::finishSceneChange() {
    retire(running_);
    running_ = std::move(incoming_);
    change_.reset();
    if (renderer_.isDrawing()) {
        giveBackSpareMemory();
    }
    running_->onEnterTransitionDidFinish();
}

/// Of the two scenes, the one that the player sees stays to be replaced.
void Director::abandonSceneChange() {
    if (change_ && change_->isPastHalfway()) {
        std::swap(running_, incoming_);
    }
    change_.reset();
    retire(incoming_);
}

void Director::retire(ScenePtr& scene) {
    if (scene) {
        scene->onExit();
        // A call-back that holds on to its own node would otherwise keep it for ever.
        scene->stopEverything();
        // What was removed from the scene goes first, as it may still point into it.
        stage_->release();
        scene.reset();
    }
}

void Director::shutDown() {
    ended_ = true;
    change_.reset();
    retire(running_);
    retire(incoming_);
    requested_.reset();
    stage_->release();
}

// Input

template <class Delivery>
void Director::deliverInput(Delivery deliver) {
    // Building a screen can outlast a double click, whose second half must not build another.
    const bool isLeaving = requested_ || change_;
    if (running_ && !isLeaving && animating_ && !ended_) {
        deliver();
    }
    if (ended_) {
        shutDown();
    }
}

void Director::touchDown(Point location) {
    deliverInput([&] { input_->touchDown(*running_, location); });
}

void Director::touchMove(Point location) {
    deliverInput([&] { input_->touchMove(location); });
}

void Director::touchUp(Point location) {
    deliverInput([&] { input_->touchUp(location); });
}

void Director::cancelTouch() {
    input_->cancelTouch();
}

void Director::keyDown(Key key) {
    deliverInput([&] { input_->keyDown(*running_, key); });
}

void Director::keyUp(Key key) {
    deliverInput([&] { input_->keyUp(*running_, key); });
}

} // namespace drova

/*
 * Describes the drawing surface and brings the game up in order: window and frame rate, design
 * resolution, services, screen table and then the first scene.
 */
#include "app/AppDelegate.h"

#include "app/GameModule.h"
#include "app/ScreenTable.h"
#include "engine/Engine.h"
#include "frontend/PreLoadingScene.h"
#include "services/Layout.h"

namespace drova {
namespace {

constexpr Size kDesignSize{Layout::kDesignWidth, Layout::kDesignHeight};
constexpr float kFrameInterval = 1.0f / 60;

} // namespace

GLContextAttributes AppDelegate::contextAttributes() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunch() {
    director().setWindowTitle("Drova");
    director().setAnimationInterval(kFrameInterval);
    director().setDesignResolution(kDesignSize);
    // Comes after the design resolution is set, as initLoad asks the director for the window size
    // and lays out by it.
    GameModule::initLoad();
    fillScreenTable();
    director().replaceScene(PreLoadingScene::scene());
    return true;
}

void AppDelegate::onBackground() {
    director().stopAnimation();
}

void AppDelegate::onForeground() {
    director().startAnimation();
}

} // namespace drova

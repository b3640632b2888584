/*
 * Logs each stage of a screen's life and passes the call on to Layer, so a subclass that overrides
 * one of these must call the version here to keep both.
 */
#include "frontend/Screen.h"

#include "engine/core/Log.h"
#include "services/Layout.h"

namespace drova {

Screen::~Screen() {
    if (names_.atDestruction) {
        logDebug("%s deconstructor begin", names_.atDestruction);
        logDebug("%s deconstructor end", names_.atDestruction);
    }
}

void Screen::onEnter() {
    // With the separator ":" a screen named "Levels" logs "Levels: onEnter".
    logDebug("%s%s onEnter", names_.onStage, names_.separator);
    Layer::onEnter();
}

void Screen::onEnterTransitionDidFinish() {
    logDebug("%s: transition did finish", names_.onStage);
    Layer::onEnterTransitionDidFinish();
}

void Screen::onExit() {
    logDebug("%s%s onExit", names_.onStage, names_.separator);
    Layer::onExit();
}

Point screenCentre() {
    return at(Layout::HALF_WIDTH, Layout::HALF_HEIGHT);
}

} // namespace drova

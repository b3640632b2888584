#pragma once

#include "engine/scene/Scene.h"

namespace drova {

/// A whole screen of the game. It tells the debug log when it comes and goes.
class Screen : public Layer {
public:
    /// How a screen signs its lines, for the few that are irregular. All are literals.
    struct LogNames {
        const char* onStage;
        const char* atDestruction;  ///< Null for a screen that goes without a word.
        const char* separator = ""; ///< Follows the name in the onEnter and onExit lines.
    };

    explicit Screen(const char* name) : Screen(LogNames{name, name}) {}
    explicit Screen(LogNames names) : names_(names) {}
    ~Screen() override;

    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;

private:
    LogNames names_;
};

/// The middle of the window, where backgrounds and panels stand.
Point screenCentre();

} // namespace drova

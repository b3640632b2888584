#pragma once

#include "frontend/Screen.h"

namespace drova {

/// Where the loading screen leads.
enum TargetScenes : int {
    TARGET_SCENE_MENU = 1,
    TARGET_SCENE_ARCADE_ACHIVEMENT = 2,
    TARGET_SCENE_PUZZLE = 3,
    TARGET_SCENE_CLASSIC = 4,
    TARGET_SCENE_ARCADE = 5,
    TARGET_SCENE_WORLD_SELECT = 7,
    TARGET_SCENE_CLASSIC_WORLD_SELECT = 8,
};

/// The picture shown for a moment between two heavy screens.
///
/// It waits until the screen before it is gone, frees that screen's pictures, and only then builds the next
/// one, so the two are never in memory together.
class LoadingScene : public Screen {
public:
    static ScenePtr scene(TargetScenes target);

    /// Fades from the running screen to the loading screen, which goes on to the target.
    static void fadeTo(TargetScenes target);

    static void freeUnusedPictures();

    explicit LoadingScene(TargetScenes target);

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    TargetScenes targetScene_;
};

} // namespace drova

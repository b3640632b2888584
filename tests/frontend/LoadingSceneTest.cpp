/*
 * Sends the loading screen to one target number after another and watches what it builds. Valid
 * targets get a small screen whose builder counts its calls; the others must leave the loading
 * screen up and log why.
 */
#include "frontend/LoadingScene.h"

#include "frontend/ScreenTest.h"
#include "frontend/Screens.h"

namespace drova {
namespace {

using Loading = ScreenTest;

TEST_F(Loading, EachTargetBuildsItsScreenOnceAfterTheLastOnesPicturesAreFreed) {
    const std::pair<int, ScreenId> targets[] = {
        {1, ScreenId::Menu},           {2, ScreenId::ArcadeRecords}, {3, ScreenId::Puzzle},
        {4, ScreenId::Classic},        {5, ScreenId::Arcade},        {7, ScreenId::PuzzleSeasons},
        {8, ScreenId::ClassicSeasons},
    };
    for (const auto& [target, screen] : targets) {
        SCOPED_TRACE(target);
        relaunch();
        visit("statistics");
        // A weak pointer does not keep the texture alive, so it expires once the last owner lets
        // go, which must be before the builder below runs.
        const std::weak_ptr<Texture> sheet = frameCache().get("statistics_layer.png")->texture;
        int builds = 0;
        Screens::add(screen, [&] {
            ++builds;
            EXPECT_TRUE(sheet.expired());
            return makeScene<Layer>();
        });
        LoadingScene::fadeTo(static_cast<TargetScenes>(target));
        step(30, 0.04);
        EXPECT_EQ(builds, 1);
        EXPECT_EQ(screenName(), "Layer");
    }
}

TEST_F(Loading, AnInvalidTargetIsLoggedAndThePictureStays) {
    // The numbers from 0 to 9 that the table above leaves out.
    for (int target : {0, 6, 9}) {
        visit("menu");
        LoadingScene::fadeTo(static_cast<TargetScenes>(target));
        run(1);
        EXPECT_EQ(screenName(), "LoadingScene");
        EXPECT_EQ(timesLogged("m_targetScene:" + std::to_string(target)), 1);
        EXPECT_EQ(timesLogged("Can't load next invalid scene."), 1);
    }
}

} // namespace
} // namespace drova

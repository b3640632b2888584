/*
 * Runs the launch screen that turns pictures into PNG copies in the data folder, and counts
 * frames, bar steps and files. The stored platform version tells whether the copies are current.
 * An undrawn launch goes through the same steps but converts nothing; Drawing::On makes the
 * copies.
 */
#include <fstream>

#include "engine/scene/ProgressTimer.h"
#include "frontend/ScreenTest.h"
#include "services/GameConfig.h"
#include "services/PlatformUtils.h"

namespace drova {
namespace {

class PreLoading : public ScreenTest {
protected:
    auto convertedCount() const {
        return std::ranges::count_if(std::filesystem::directory_iterator(dataFolder()),
                                     [](const auto& file) { return file.path().extension() == ".png"; });
    }

    std::int64_t framesToSplash() {
        waitForScreen("SplashScene");
        return driver().frame();
    }

    /// As if the pictures had been converted for another version of the host.
    void leaveOutdatedCopy(std::string_view file) {
        // Flipping the lowest bit gives a number that surely differs from the host's.
        GameConfig::setPlatformVersion(PlatformUtils::getPlatformVersion() ^ 1);
        std::ofstream(dataFolder() / file) << "outdated";
    }
};

TEST_F(PreLoading, TheBarStepsOnceForEachPictureAndTheVersionIsStoredLast) {
    std::vector<float> steps;
    // The limit of 100 ends the loop should the screen never change.
    for (step(); screenName() == "PreLoadingScene" && steps.size() < 100; step()) {
        steps.push_back(findNode<ProgressTimer>()->getPercentage());
        EXPECT_EQ(GameConfig::getPlatformVersion() == PlatformUtils::getPlatformVersion(),
                  steps.back() == 100);
    }
    // Thirteen pictures: after k of them the bar shows 100 * k / 13 cut to a whole number, so 1
    // gives 7 and 12 give 92.
    EXPECT_THAT(steps, testing::ElementsAre(0, 0, 7, 15, 23, 30, 38, 46, 53, 61, 69, 76, 84, 92, 100));
}

TEST_F(PreLoading, AnUndrawnLaunchTakesTheSameFramesAsADrawnOneAndConvertsNothing) {
    const auto first = framesToSplash();
    relaunch();
    const auto later = framesToSplash();
    EXPECT_LT(later, first);
    EXPECT_EQ(convertedCount(), 0);

    leaveOutdatedCopy("menu.png");
    launch(Drawing::On);
    EXPECT_EQ(framesToSplash(), first);
    EXPECT_EQ(convertedCount(), 13);
    relaunch();
    EXPECT_EQ(framesToSplash(), later);
}

TEST_F(PreLoading, APictureThatDoesNotDecodeIsSkippedAndItsOlderCopyGoes) {
    leaveOutdatedCopy("help.png");
    writeAsset("images/help.webp", "not a picture");
    launch(Drawing::On);
    waitForScreen("SplashScene");
    // Thirteen less the broken one, which does not keep the version from being stored.
    EXPECT_EQ(convertedCount(), 12);
    EXPECT_FALSE(std::filesystem::exists(dataFolder() / "help.png"));
    EXPECT_EQ(GameConfig::getPlatformVersion(), PlatformUtils::getPlatformVersion());
}

TEST_F(PreLoading, GoingStraightToAScreenNeverShowsOutdatedPictures) {
    leaveOutdatedCopy("menu.png");
    relaunch();
    open("menu");
    // Even the old menu.png must be gone, though the launch screen was passed over.
    EXPECT_EQ(convertedCount(), 0);
}

} // namespace
} // namespace drova

/*
 * Feeds made-up times to the frame pacer, so that its steps and wake-up times can be checked
 * without waiting.
 */
#include "engine/shell/FramePacer.h"

#include <gtest/gtest.h>

namespace drova {
namespace {

using namespace std::chrono_literals;

constexpr double kInterval = 1.0 / 60;
constexpr FramePacer::Clock::time_point kStart{100s};

TEST(FramePace, SixtyEqualFramesFillASecondThoughEachWakesLate) {
    FramePacer pacer;
    auto now = kStart;
    for (int frame = 0; frame < 60; ++frame) {
        EXPECT_EQ(pacer.beginFrame(now, kInterval), kInterval);
        // Wakes up to 6 ms late. Were each frame timed from the late waking, the delays would add
        // up to 171 ms by the end.
        now = pacer.nextFrame() + frame % 7 * 1ms;
    }
    EXPECT_LT(std::chrono::abs(pacer.nextFrame() - kStart - 1s), 1us);
}

TEST(FramePace, AStallGivesOneLongerStepAndNoBurstOfFrames) {
    FramePacer pacer;
    pacer.beginFrame(kStart, kInterval);
    EXPECT_NEAR(pacer.beginFrame(kStart + 100ms, kInterval), 0.1, 1e-6);
    // The next frame is due a full interval after the late one, at about 116.7 ms, with no
    // catching up.
    EXPECT_GT(pacer.nextFrame(), kStart + 116ms);
    EXPECT_EQ(pacer.beginFrame(kStart + 1h, kInterval), FramePacer::kLongestStep);
}

} // namespace
} // namespace drova

/*
 * Checks timers, and their order among actions and updates, by scheduling callbacks that mostly
 * leave letters in trace and then stepping frames. A timer's first frame only arms it, and time
 * counts from the next one, so the tests step one frame more than the intervals need. A long frame
 * can hold several firings of one timer.
 */
#include "engine/actions/Actions.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

class Timers : public EngineTest {
protected:
    TimerCallback note(char letter) {
        return [this, letter](float) { trace += letter; };
    }

    Node& node = stage().addChild(std::make_shared<Node>());
    std::string trace;
};

TEST_F(Timers, TheFirstTickArmsAndThenEveryWholeIntervalFiresWithoutDrift) {
    struct Case {
        float interval;
        int frames;
        std::size_t firings;
    };
    // At 60 frames a second, 0.02 s fits 5 times into the 0.1 s of 6 frames, and 1/90 s fits 3
    // times into 2 frames. An interval of 0 fires once a frame.
    for (const auto [interval, frames, firings] : {Case{0, 1, 1},
                                                   {1.0f / 120, 1, 2},
                                                   {1.0f / 90, 2, 3},
                                                   {0.02f, 6, 5},
                                                   {0.2f, 12, 1},
                                                   {0.7f, 42, 1}}) {
        // The same key replaces the timer of the case before, and the step that follows arms the
        // new one.
        node.schedule("timer", interval, note('t'));
        step();
        for (int round = 0; round < 3000; ++round) {
            trace.clear();
            step(frames - 1);
            // The last firing of a round has to fall on the round's last frame; over 3000 rounds a
            // small error in each interval would move it.
            ASSERT_LT(trace.size(), firings) << interval << " in round " << round;
            step();
            ASSERT_EQ(trace.size(), firings) << interval << " in round " << round;
        }
    }
}

TEST_F(Timers, ACallBackIsHandedItsIntervalOrElseTheTimeStep) {
    std::vector<float> handed;
    node.schedule("frame", 0, [&](float seconds) { handed.push_back(seconds); });
    node.schedule("interval", 0.25f, [&](float seconds) { handed.push_back(seconds); });
    step(2, 0.625);
    // Frame 1 arms both timers. In frame 2 the interval of 0 is handed the whole 0.625 s, while
    // 0.25 fits twice and leaves 0.125 over.
    EXPECT_EQ(handed, (std::vector{0.625f, 0.25f, 0.25f}));
}

TEST_F(Timers, AFrameRunsActionsThenUpdatesThenTimersInTheOrderScheduled) {
    struct Updater : Node {
        void update(float) override { *trace += 'u'; }
        std::string* trace = nullptr;
    };
    const auto waiting = std::make_shared<Updater>();
    waiting->trace = &trace;
    waiting->schedule("first", 0, note('1'));
    node.schedule("second", 0, note('x'));
    waiting->schedule("third", 0, note('3'));
    // Replaces the callback that adds x but keeps its turn between first and third, hence 123
    // below.
    node.schedule("second", 0, note('2'));
    waiting->scheduleUpdate();
    waiting->runAction(repeatForever(call([&] { trace += 'a'; })));
    step(2);
    EXPECT_EQ(trace, "2") << "what is off stage waits";

    trace.clear();
    stage().addChild(waiting);
    step(2);
    // In the first frame on stage the waiting timers only arm, so 2 fires alone after the action
    // and the update.
    EXPECT_EQ(trace, "au2au123");
}

TEST_F(Timers, AnUnscheduledTimerFiresNoMoreEvenWithinALongFrame) {
    node.schedule("self", 0.1f, [&](float) {
        // A frame of 1 s has room for ten firings of each timer; the first one has to cancel its
        // own other nine and those of the second timer.
        node.unschedule("self");
        node.unschedule("other");
        trace += 's';
    });
    node.schedule("other", 0.1f, note('o'));
    step(3, 1);
    EXPECT_EQ(trace, "s");
    EXPECT_FALSE(node.isScheduled("self"));
}

TEST_F(Timers, ACallBackMayScheduleItsOwnKeyAgain) {
    node.schedule("driver", 0.1f, [&, letter = std::string(100, 'a')](float) {
        node.unschedule("driver");
        node.schedule("driver", 0.5f, note('b'));
        // The timer that holds letter has just been replaced, so its callback has to stay alive
        // until it returns. The new timer then fires twice in the third frame, 1 / 0.5.
        trace += letter.back();
    });
    step(3, 1);
    EXPECT_EQ(trace, "abb");
}

TEST_F(Timers, AOneShotFiresOnceAfterItsDelayAndIndexesTellTimersApart) {
    node.scheduleOnce({"shot", 1}, 0.1f, note('1'));
    node.scheduleOnce({"shot", 2}, 0.2f, note('2'));
    // 0.1 s is 6 frames, and arming takes one more, so the first shot comes on frame 7.
    step(6);
    EXPECT_EQ(trace, "");
    step();
    EXPECT_EQ(trace, "1");
    EXPECT_FALSE(node.isScheduled({"shot", 1}));
    step(2, 5);
    EXPECT_EQ(trace, "12");
}

TEST_F(Timers, RemovalEndsTimersWithCleanUpAndOnlyHoldsThemWithout) {
    const auto child = std::make_shared<Node>();
    child->addChild(std::make_shared<Node>()).schedule("timer", 0, note('t'));
    for (const bool cleanup : {false, true}) {
        node.addChild(child);
        step(2);
        child->removeFromParent(cleanup);
        step(2);
    }
    node.addChild(child);
    step(2);
    // The first stay gives one t, as a frame goes to arming. The second gives two, because the
    // timer was held and is still armed. After the clean-up the third gives none, although the
    // timer belongs to a grandchild of node.
    EXPECT_EQ(trace, "ttt");
}

TEST_F(Timers, PauseHoldsThemAndTheFirstFrameAfterARestartTakesNoTime) {
    float total = 0;
    node.schedule("clock", 0, [&](float seconds) { total += seconds; });
    step();
    director().pause();
    step(1, 100);
    director().resume();
    driver().background();
    step(1, 100);
    driver().foreground();
    // The first of these frames counts 0 and the second 1; the long frames during the pause and in
    // the background are not made up for.
    step(2, 1);
    EXPECT_EQ(total, 1);
}

} // namespace
} // namespace drova

/*
 * Follows scenes as the director swaps them, by a cut, a fade or tiles, and checks the exact order
 * of their life events. Layers write into a shared trace, two characters per event and a space, so
 * "a- a~ " means that "a" left and was then destroyed. Requests are made between frames or inside
 * one, and steps carry them out. The drawn tests at the end check by pixels what a change looks
 * like halfway.
 */
#include "engine/actions/Actions.h"
#include "support/Pictures.h"

namespace drova {
namespace {

/// Writes its life into a trace: "+" enter, "!" settled, "-" exit, "~" destroyed, "t" touched, "c" cancelled.
class Diarist : public Layer {
public:
    Diarist(char name, std::string& trace) : name_(name), trace_(trace) { setTouchMode(TouchMode::Swallow); }
    ~Diarist() override { write('~'); }

    // Writes before calling the base class, so this entry comes ahead of anything the base call
    // sets off.
    void onEnter() override { write('+'), Layer::onEnter(); }
    void onEnterTransitionDidFinish() override { write('!'), Layer::onEnterTransitionDidFinish(); }
    void onExit() override { write('-'), Layer::onExit(); }
    void onTouchEnded(const Touch&) override { write('t'); }
    void onTouchCancelled() override { write('c'); }

private:
    void write(char event) { trace_ += {name_, event, ' '}; }

    char name_;
    std::string& trace_;
};

class SceneChanges : public EngineTest {
protected:
    // Scene "a" is already running when a test starts, and the trace of its arrival is cleared.
    SceneChanges() {
        show(scene('a'));
        trace.clear();
    }

    ScenePtr scene(char name) { return makeScene<Diarist>(name, trace); }
    std::string taken() { return std::exchange(trace, ""); }

    std::string trace;
};

TEST_F(SceneChanges, ACutComesAtTheEndOfTheFrameAndTheLastRequestHolds) {
    // The callback holds its own layer, a circle of ownership that would keep it alive for good.
    // "a~" below shows that leaving the stage breaks it.
    stage().getChildren().front()->schedule("clinging", 0, [held = stage().getChildren().front()](float) {});
    director().replaceScene(scene('b'));
    director().replaceScene(scene('c'));
    // "b" was replaced before it was ever shown, so it is destroyed at once, without entering or
    // leaving. "a" stays until the frame is over.
    EXPECT_EQ(taken(), "b~ ");
    step();
    EXPECT_EQ(taken(), "a- a~ c+ c! ");
}

TEST_F(SceneChanges, DuringAFadeBothScenesRunAndInputIsOff) {
    int frames = 0;
    const ScenePtr next = scene('b');
    next->runAction(repeatForever(call([&] { ++frames; })));
    stage().runAction(repeatForever(call([&] { ++frames; })));
    driver().touchDown({1, 1});
    director().replaceScene(next, Transition::fade(0.5f));
    step(30);
    driver().touchUp({1, 1});
    tap({1, 1});
    // The request cancels the touch already under way, and neither lifting that finger nor a new
    // tap gets through during the fade.
    EXPECT_EQ(taken(), "ac b+ ");
    // The old scene runs in all 30 frames. The new one enters at the end of the first and so
    // counts 29.
    EXPECT_EQ(frames, 30 + 29);

    step();
    tap({1, 1});
    // "b" counts as settled, and gets input again, after the old scene has gone.
    EXPECT_EQ(taken(), "a- a~ b! bt ");
    EXPECT_FALSE(director().isFading());
}

TEST_F(SceneChanges, ASceneThatHasAskedToLeaveGetsNoMoreInput) {
    director().replaceScene(scene('b'));
    tap({1, 1});
    EXPECT_EQ(taken(), "");
}

TEST_F(SceneChanges, ARequestDuringAFadeReplacesTheSceneThatIsSeen) {
    director().replaceScene(scene('b'), Transition::fade(1));
    step(5);
    // Five frames into a fade of one second "a" is still the scene on view, so the new fade starts
    // from "a", and "b" is dropped although it has entered.
    director().replaceScene(scene('c'), Transition::fade(1));
    step(45);
    EXPECT_EQ(taken(), "b+ b- b~ c+ ");
    show(scene('d'));
    EXPECT_EQ(taken(), "a- a~ c- c~ d+ d! ");
}

TEST_F(SceneChanges, EndingInAFadeTakesBothScenesOffStageAfterTheFrame) {
    director().replaceScene(scene('b'), Transition::fade(1));
    step();
    stage().runAction(sequence(call([] { director().end(); }), call([&] { trace += "rest "; })));
    step();
    // The action after the call to end still runs, so the scenes are not torn down in the middle
    // of the frame.
    EXPECT_EQ(taken(), "b+ rest a- a~ b- b~ ");
}

class DrawnSceneChanges : public DrawnEngineTest {
protected:
    void changeRedToBlue(Transition transition) {
        show(makeScene<LayerColor>(kRed));
        director().replaceScene(makeScene<LayerColor>(kBlue), transition);
        // This frame carries out the request, so the transition starts here and later steps count
        // from its beginning.
        step();
    }
};

TEST_F(DrawnSceneChanges, AFadePassesThroughBlack) {
    changeRedToBlue(Transition::fade(4));
    // One sample per second of four: half dark red, black in the middle, half bright blue, then
    // full blue.
    for (const Color expected : {Color{128, 0, 0}, kBlack, Color{0, 0, 128}, kBlue}) {
        step(1, 1);
        EXPECT_THAT(seen(screenshot(), 9, 9), Looks(expected));
    }
}

TEST_F(DrawnSceneChanges, TilesUncoverTheNewSceneFromOneCorner) {
    changeRedToBlue(Transition::tiles(2));
    EXPECT_THAT(screenshot().pixels, testing::Each(kRed));
    step(1, 1);
    const Image shot = screenshot();
    EXPECT_EQ(seen(shot, 35, 35), kBlue);
    EXPECT_EQ(seen(shot, 600, 1100), kRed);
}

} // namespace
} // namespace drova

/*
 * Sends touches and keys through the driver and checks who hears them and in what order. Listeners
 * and buttons append to one string owned by the fixture, so a single comparison covers both the
 * receivers and their order. The tests go from the order of plain nodes to menus, whose buttons
 * fire on lifting, and to nodes that are hidden or removed halfway through a touch.
 */
#include "engine/scene/Menu.h"
#include "support/Pictures.h"

namespace drova {
namespace {

// Writes its name when a touch begins, "^" and its name when the touch ends, and its name with the
// key's character when a key is released.
struct Listener : Node {
    bool onTouchBegan(const Touch&) override {
        *trace += getName();
        return claims;
    }
    void onTouchMoved(const Touch& touch) override { moved = touch.delta(); }
    void onTouchEnded(const Touch&) override { *trace += "^" + getName(); }
    void onKeyReleased(Key key) override { *trace += getName() + static_cast<char>(key); }

    std::string* trace = nullptr;
    // The answer to a new touch. With false the node hears nothing more of that touch, and its
    // swallowing has no effect.
    bool claims = true;
    Point moved;
};

class Input : public SheetTest<Drawing::Off> {
protected:
    Listener& listen(Node& parent, const char* name, TouchMode mode, int z = 0) {
        Listener& listener = parent.addChild(std::make_shared<Listener>(), z);
        listener.trace = &trace;
        listener.setName(name);
        listener.setTouchMode(mode);
        listener.setKeysEnabled(true);
        return listener;
    }

    MenuItem& addButton(Menu& menu, Point place, const char* name) {
        return menu.addChild(MenuItem::fromFrames("red", "green", [this, name](MenuItem&) { trace += name; }),
                             place);
    }

    // Empties the trace as it hands it over, so the next check sees new events alone.
    std::string taken() { return std::exchange(trace, ""); }

    std::string trace;
};

TEST_F(Input, TheTopmostIsAskedFirstUntilOneSwallowsTheTouch) {
    listen(stage(), "a", TouchMode::Swallow, 9).claims = false;
    Listener& parent = listen(stage(), "c", TouchMode::Share, 1);
    listen(parent, "d", TouchMode::Swallow, -1);
    listen(parent, "b", TouchMode::Share);
    listen(stage(), "e", TouchMode::Swallow);
    listen(stage(), "hidden", TouchMode::Swallow, 20).setVisible(false);

    driver().touchDown({10, 10});
    driver().touchMove({15, 30});
    driver().touchUp({15, 30});
    // "a" is asked first but declines, so the touch goes on. Then come "b", in front of its parent
    // "c", then "c", then "d" behind it. "d" swallows the touch, so "e" is not asked, and neither
    // is the hidden node.
    EXPECT_EQ(taken(), "abcd^b^c^d");
    EXPECT_EQ(parent.moved, (Point{5, 20}));

    press(Key::W);
    // Keys follow the same order but are not swallowed, so "e" hears them too.
    EXPECT_EQ(taken(), "awbwcwdwew");
}

TEST_F(Input, ANodeThatLeavesInTheMiddleOfATouchHearsNoMoreOfIt) {
    // With 0 the touch goes on within the frame of the removal, with 1 after a frame has passed,
    // when the node may already be destroyed.
    for (const int framesBetween : {0, 1}) {
        Listener& listener = listen(stage(), "a", TouchMode::Swallow);
        driver().touchDown({10, 10});
        listener.removeFromParent();
        step(framesBetween);
        driver().touchMove({20, 20});
        driver().touchUp({20, 20});
        EXPECT_EQ(taken(), "a");
    }
}

TEST_F(Input, AMenuFiresTheButtonUnderTheFingerAsItLifts) {
    listen(stage(), "g", TouchMode::Swallow);
    Menu& menu = stage().addChild(Menu::create());
    addButton(menu, {100, 100}, "1");
    addButton(menu, {200, 100}, "2").setScale(2);

    // Buttons are 40 points wide, so the first reaches from 80 to 120 and this tap lands just
    // inside its corner. The second, at double scale, reaches from 160 to 240.
    tap({119, 81});
    tap({239, 100});
    EXPECT_EQ(taken(), "12");
    drag({100, 100}, {200, 100});
    drag({100, 100}, {100, 300});
    // The first drag lifts over button 2 and fires that one, not the one it began on. The second
    // lifts over nothing.
    EXPECT_EQ(taken(), "2");
    drag({121, 100}, {100, 100});
    // A touch that begins at x 121, beside the button, is not taken by the menu and goes to the
    // listener below. Ending over the button then fires nothing.
    EXPECT_EQ(taken(), "g^g");
}

TEST_F(Input, AButtonThatIsHiddenOrWhoseTouchWasCancelledDoesNotFire) {
    Layer& layer = stage().addChild(Layer::create());
    MenuItem& button = addButton(layer.addChild(Menu::create()), {100, 100}, "1");
    // Hiding the layer must silence the button just as hiding the button itself does, both during
    // a touch and for a new one.
    for (Node* hidden : std::initializer_list<Node*>{&button, &layer}) {
        driver().touchDown({100, 100});
        hidden->setVisible(false);
        driver().touchUp({100, 100});
        tap({100, 100});
        hidden->setVisible(true);
    }
    driver().touchDown({100, 100});
    driver().background();
    driver().foreground();
    driver().touchUp({100, 100});
    EXPECT_EQ(taken(), "");
}

TEST_F(Input, AButtonWorksWhilePausedAndMayRemoveItsOwnMenu) {
    Menu& menu = stage().addChild(Menu::create());
    const Link<Menu> link(menu);
    menu.addChild(MenuItem::fromFrames("red", "green", [&](MenuItem&) { menu.removeFromParent(); }));
    director().pause();
    tap({0, 0});
    // The menu is still alive after its button's callback has removed it, as the callback is
    // running inside it. It is gone once the next frame has passed.
    ASSERT_TRUE(link);
    step();
    EXPECT_FALSE(link);
}

} // namespace
} // namespace drova

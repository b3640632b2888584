/*
 * Launches the program under test on temporary folders and gives tests their input, time and
 * queries. A launch closes the old driver and gets a new one from the derived class through
 * makeDriver(), while the folders live as long as the test, so stored data outlasts a relaunch.
 * Game time passes only through step(), on which run() and runUntil() are built.
 */
#include "support/DriverTest.h"

#include "engine/draw/Renderer.h"

namespace drova {

namespace {

int framesIn(double seconds) {
    // Rounded, because a quotient such as 29.9999 would otherwise lose a frame.
    return static_cast<int>(std::lround(seconds / Driver::kFrameSeconds));
}

} // namespace

DriverTest::DriverTest() {
    // The constructor only fills in options: makeDriver() is pure virtual here and can't be called
    // yet.
    options = {
        .data = data_.path(),
        .assets = assets_.path(),
        .draw = false,
        .journal = {.record = true, .quiet = true},
    };
}

void DriverTest::launch() {
    // The old driver must be gone before the new one opens the same folders.
    close();
    driver_ = makeDriver();
}

void DriverTest::launch(Drawing drawing) {
    options.draw = drawing == Drawing::On;
    launch();
}

Driver& DriverTest::driver() const {
    if (!driver_) {
        throw std::logic_error("Nothing has been launched.");
    }
    return *driver_;
}

void DriverTest::run(double seconds) {
    step(framesIn(seconds));
}

bool DriverTest::runUntil(const std::function<bool()>& condition, double withinSeconds) {
    // The condition is tested before the first frame and again after the last, so a limit of 0
    // still tests it once.
    for (int left = framesIn(withinSeconds); !condition(); --left) {
        if (left <= 0) {
            return false;
        }
        step();
    }
    return true;
}

void DriverTest::drag(Point from, Point to) {
    driver().touchDown(from);
    driver().touchMove(to);
    driver().touchUp(to);
}

void DriverTest::press(Key key) {
    driver().keyDown(key);
    driver().keyUp(key);
}

void DriverTest::tapButton(std::string_view image) {
    // A button whose centre lies outside the window could not be touched, so it doesn't count.
    const Rect screen{{}, director().getWinSize()};
    const auto buttons = findAll(shown([&](const Node& node) {
        return isButton(node) && imageOf(node) == image && screen.contains(screenCentre(node));
    }));
    if (buttons.empty()) {
        throw std::runtime_error(driver().screenName() + " shows no button " + std::string(image));
    }
    tap(screenCentre(*buttons.back()));
}

std::vector<Node*> DriverTest::findAll(const NodeMatcher& matcher) const {
    Node* root = driver().root();
    return root ? findAllIn(*root, matcher) : std::vector<Node*>{};
}

Node* DriverTest::findNode(const NodeMatcher& matcher) const {
    const std::vector<Node*> found = findAll(matcher);
    return found.empty() ? nullptr : found.front();
}

Image DriverTest::screenshot() const {
    director().draw();
    return driver().renderer().readPixels();
}

void DriverTest::expectClean() const {
    // Comparing with an empty list makes a failure print the lines themselves.
    EXPECT_EQ(events().errors, Events::Lines{});
    EXPECT_EQ(events().missing, Events::Lines{});
}

} // namespace drova

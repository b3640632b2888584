/*
 * Starts the game for a test and moves it from screen to screen by name, throwing when a screen
 * does not exist or does not come.
 */
#include "support/GameTest.h"

namespace drova {

GameTest::GameTest(Drawing drawing) {
    launch(drawing);
}

void GameTest::open(std::string_view name) {
    if (!driver().open(name)) {
        throw std::runtime_error("There is no screen " + std::string(name));
    }
    step();
}

void GameTest::waitForScreen(std::string_view name, double withinSeconds) {
    // Both must hold after the same frame, as the name alone could match in mid-fade.
    if (!runUntil([&] { return screenName() == name && !director().isFading(); }, withinSeconds)) {
        throw std::runtime_error("Waited for " + std::string(name) + ", but the screen is " + screenName());
    }
}

std::unique_ptr<Driver> GameTest::makeDriver() {
    return std::make_unique<Driver>(options);
}

} // namespace drova

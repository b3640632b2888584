#pragma once

#include "support/DriverTest.h"

namespace drova {

/// The whole game, launched undrawn on a fresh install before the test starts; no frame has run.
///
/// A file that the launch itself reads takes a relaunch() after writeAsset(); launch(Drawing::On) draws.
class GameTest : public DriverTest {
protected:
    explicit GameTest(Drawing drawing = Drawing::Off);

    /// Opens one of screenNames(), and runs the frame that puts it on stage.
    void open(std::string_view name);

    /// The class of the running screen, such as "MenuScene".
    std::string screenName() const { return driver().screenName(); }

    /// Runs until that class of screen is running and no fade is under way. Throws, and so ends the test,
    /// when it does not come.
    void waitForScreen(std::string_view name, double withinSeconds = 10);

private:
    std::unique_ptr<Driver> makeDriver() final;
};

} // namespace drova

#pragma once

#include "support/DriverTest.h"

namespace drova {

/// A running engine with no game on it: a design area of 640 x 1136, the packaged files and an empty scene.
/// It is launched before the test starts.
class EngineTest : public DriverTest {
protected:
    explicit EngineTest(Drawing drawing = Drawing::Off);

    /// The running scene, which is on stage.
    Scene& stage() const { return *director().getRunningScene(); }

    /// Replaces the running scene, and runs the frame that puts the new one on stage.
    void show(ScenePtr scene);

private:
    std::unique_ptr<Driver> makeDriver() final;
};

/// The same, drawing with OpenGL ES.
class DrawnEngineTest : public EngineTest {
protected:
    DrawnEngineTest() : EngineTest(Drawing::On) {}
};

} // namespace drova

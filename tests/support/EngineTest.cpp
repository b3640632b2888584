/*
 * Launches the engine with an empty application as each test is constructed.
 */
#include "support/EngineTest.h"

#include "support/EmptyApplication.h"

namespace drova {

EngineTest::EngineTest(Drawing drawing) {
    // The virtual call inside reaches the makeDriver() below, which is final, even though the
    // derived test isn't constructed yet.
    launch(drawing);
}

void EngineTest::show(ScenePtr scene) {
    director().replaceScene(std::move(scene));
    step();
}

std::unique_ptr<Driver> EngineTest::makeDriver() {
    auto launched = std::make_unique<Driver>(options, std::make_unique<EmptyApplication>());
    // A frame of no time puts the empty scene on stage without moving the clock.
    launched->step(1, 0);
    return launched;
}

} // namespace drova

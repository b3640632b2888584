#include "support/EngineTest.h"

namespace drova {

namespace {

class EmptyApplication : public Application {
public:
    GLContextAttributes contextAttributes() const override { return {}; }
    void onBackground() override { director().stopAnimation(); }
    void onForeground() override { director().startAnimation(); }

    bool onLaunch() override {
        director().setDesignResolution({640, 1136});
        director().replaceScene(std::make_shared<Scene>());
        return true;
    }
};

} // namespace

EngineTest::EngineTest(Drawing drawing) {
    launch(drawing);
}

void EngineTest::show(ScenePtr scene) {
    director().replaceScene(std::move(scene));
    step();
}

std::unique_ptr<Driver> EngineTest::makeDriver() {
    auto launched = std::make_unique<Driver>(options, std::make_unique<EmptyApplication>());
    launched->step(1, 0);
    return launched;
}

} // namespace drova

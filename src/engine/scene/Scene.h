#pragma once

#include "engine/scene/Layer.h"

namespace drova {

/// The root of all that is shown at one time.
class Scene : public Node {
public:
    Scene();
};

using ScenePtr = std::shared_ptr<Scene>;

/// A scene that holds one new screen, or is empty when the screen's set-up fails.
template <class Screen, class... Arguments>
ScenePtr makeScene(Arguments&&... arguments) {
    auto scene = std::make_shared<Scene>();
    auto screen = std::make_shared<Screen>(std::forward<Arguments>(arguments)...);
    if (screen->init()) {
        scene->addChild(std::move(screen));
    }
    return scene;
}

} // namespace drova

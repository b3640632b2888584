#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"

namespace drova::plant {

/// The start screen of the plant-defence game. There is no game behind its play button; its close button ends
/// the program.
class HelloWorld : public Layer {
public:
    static ScenePtr scene() { return makeScene<HelloWorld>(); }
    bool init() override;

    static void menuCloseCallback();
    static void menuPlayGameCallback() {}

private:
    void addCloseButton();
    void addPlayButton();
    void addPictures();
};

} // namespace drova::plant

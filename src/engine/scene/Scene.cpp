#include "engine/scene/Scene.h"

namespace drova {

Scene::Scene() {
    spanWindow();
}

} // namespace drova

#pragma once

#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "engine/text/Label.h"

namespace drova::tank {

/// What a button of the round chooser does.
enum enum_evt : int { EVT_PLAY = 0, EVT_REWIND = 1, EVT_FAST_FORWARD = 2 };

/// The tank battle's first screen: a round number from 1 to 20, two buttons to turn it and one to play.
class ChoiceScene : public Layer {
public:
    static ScenePtr scene() { return makeScene<ChoiceScene>(); }
    bool init() override;

    void touchDownAction(Node& sender, enum_evt event);
    /// Shows the round.
    void update();
    using Layer::update;

private:
    void addButton(std::string_view file, enum_evt event, float across);

    int round_ = 1;
    Label* roundLabel_ = nullptr;
};

} // namespace drova::tank

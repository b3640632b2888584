#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/scene/Scene.h"
#include "sidegames/egg/EggScreen.h"

namespace drova::egg {

/// The dodge game. W, A, S and D move the egg, and every egg that it catches absorbs one cloud. Four times a
/// day the keys are shuffled; a legend shows where each now leads.
class TollgateScene : public EggScreen {
public:
    TollgateScene();
    static ScenePtr createScene() { return makeScene<TollgateScene>(); }

    void onKeyPressed(Key key) override;
    void onKeyReleased(Key key) override;
    void restart_game() override;
    /// Leads to the runner.
    void return_game() override;

    void randomKey();

private:
    enum Direction { kUp = 0, kLeft = 1, kDown = 2, kRight = 3 };

    struct Control {
        Key key;
        Point slot;      ///< Its place in the legend.
        Direction gives; ///< What a press would do now.
        /// What the present press began. A shuffle does not change it, so the release stops the right thing.
        std::optional<Direction> held;
    };

    void addOwnPieces() override;
    bool absorbHit() override;
    void playFrame(bool newMinute) override;
    void moveEgg();
    bool isHeld(Direction direction) const;
    void showLegend();

    std::array<Control, 4> controls_{{
        {Key::W, {152, 470}, kUp},
        {Key::A, {120, 438}, kLeft},
        {Key::S, {152, 438}, kDown},
        {Key::D, {184, 438}, kRight},
    }};
    std::vector<Sprite*> arrows_; ///< By direction.
    LifeManager* eggs_ = nullptr;
    int lives_ = 0;
};

} // namespace drova::egg

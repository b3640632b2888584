#pragma once

#include <memory>

#include "engine/core/Shared.h"
#include "engine/scene/Link.h"
#include "playfield/screen/GameScreen.h"

namespace drova {

/// How a play field reports to its HUD and its screen without holding either. A report to a link that is
/// not set, or whose target has gone, is dropped.
///
/// During a replay's fade two fields run at once, so each has a bridge of its own; the shared instance is
/// that of the newest.
template <class Bridge, class Hud>
class SceneBridge {
public:
    static Bridge& sharedInstance() { return *Shared<Newest>::get().bridge; }
    static void purge() { Shared<Newest>::purge(); }

    /// A bridge for a new field, which becomes the shared instance.
    static std::shared_ptr<Bridge> renew() {
        return Shared<Newest>::get().bridge = std::make_shared<Bridge>();
    }

    bool init() {
        reset();
        return true;
    }

    void reset() { *this = {}; }

    void linkScreen(GameScreen& screen) {
        scene = screen;
        gameLayer = screen.gameLayer();
    }

    void levelCleared() const {
        if (scene) {
            scene->levelCleared();
        }
    }

    Link<GameScreen> scene;
    Link<GameLayer> gameLayer;
    Link<Hud> frameLayer;

protected:
    /// Calls the HUD; without one the result is null or 0.
    template <class Operation, class... Arguments>
    auto tellHud(Operation operation, const Arguments&... arguments) const {
        using Result = std::invoke_result_t<Operation, Hud&, const Arguments&...>;
        return frameLayer ? (frameLayer.get()->*operation)(arguments...) : Result();
    }

private:
    struct Newest {
        std::shared_ptr<Bridge> bridge = std::make_shared<Bridge>();
    };
};

/// The bridge to a HUD that shows a score and a level bar.
template <class Bridge, class Hud>
class ScoreSceneBridge : public SceneBridge<Bridge, Hud> {
public:
    void updateFrameLayer(int score, int target) const {
        this->tellHud(&Hud::updateFrameLayer, score, target);
    }
    void updateFrameScore(int total) const { this->tellHud(&Hud::updateEndingScore, total); }
    void updateLevelName(std::string_view name) const { this->tellHud(&Hud::updateLevelName, name); }
    float getBarPercentage() const { return this->tellHud(&Hud::getTimeBarPercentage); }
    const Label* getLbScore() const { return this->tellHud(&Hud::getLbScore); }

    /// Where points fly to.
    Point scorePlace() const { return getLbScore() ? getLbScore()->getPosition() : Point{}; }
};

} // namespace drova

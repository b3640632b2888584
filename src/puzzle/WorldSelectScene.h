#pragma once

#include "frontend/SeasonScreen.h"

namespace drova {

/// The five seasons of Puzzle, each open one with the stars earned in it. They open by the total of stars.
class WorldSelectScene : public SeasonScreen {
public:
    static ScenePtr scene();

    WorldSelectScene() : SeasonScreen("WorldSelectScene") {}

    bool init() override;

private:
    int highestOpenSeason() const override;
    void labelSeason(int season, Point centre, bool isOpen) override;
    ScenePtr levelScene() const override;
};

} // namespace drova

#pragma once

#include "frontend/SeasonScreen.h"

namespace drova {

/// The three seasons of Classic, named for how hard they are. They open by the number of levels open.
class ClassicWorldSelectScene : public SeasonScreen {
public:
    static ScenePtr scene();

    ClassicWorldSelectScene() : SeasonScreen("ClassicWorldSelectScene") {}

    bool init() override;

private:
    int highestOpenSeason() const override;
    void labelSeason(int season, Point centre, bool isOpen) override;
    ScenePtr levelScene() const override;
};

} // namespace drova

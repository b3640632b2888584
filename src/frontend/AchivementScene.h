#pragma once

#include <array>
#include <string>

#include "engine/text/Label.h"
#include "frontend/SlidingScreen.h"

namespace drova {

/// The statistics screen: nine totals of all the games played, and the ways to the host's leaderboard and
/// achievements.
class AchivementScene : public SlidingScreen {
public:
    static ScenePtr scene();

    AchivementScene() : SlidingScreen({.onStage = "AchivementScene", .atDestruction = nullptr}) {}

    bool init() override;

private:
    using Column = std::array<std::string, 9>;
    using Placer = void (*)(const Node& panel, Node& label, int margin, int rise);

    void addHostButtons();
    void initLeftLabel();
    void initRightLabel();
    void addColumn(const Column& texts, Placer place, int margin);
    Label& createWordLabel(std::string_view text);

    static void menuLeaderboardCallback();
    static void menuAchievementsCallback();
    void goBack() override;

    Node* panel_ = nullptr;
};

} // namespace drova

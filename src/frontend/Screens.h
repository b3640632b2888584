#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string_view>

#include "engine/scene/Director.h"

namespace drova {

enum class ScreenId {
    Menu,
    Statistics,
    Help,
    ClassicSeasons,
    ClassicLevels,
    Classic,
    PuzzleSeasons,
    PuzzleLevels,
    Puzzle,
    ArcadeRecords,
    Arcade,
    Tank,
    Egg,
    Dodge,
    Plane,
    Hello,
};

/// The table by which the menu, the loading screen and the hosts reach screens whose classes they cannot see.
///
/// The application fills it at launch.
class Screens {
public:
    using Factory = std::function<ScenePtr()>;

    static void add(ScreenId id, Factory factory);
    static void setShutDown(std::function<void()> shutDown);

    /// Builds the screen and replaces the running one with it.
    static void show(ScreenId id, Transition transition = {});

    /// Puts the game's services away, before the main loop is ended.
    static void shutDown();

    /// What the hosts call the screens, in the order of ScreenId.
    static std::span<const std::string_view> names();
    static std::optional<ScreenId> find(std::string_view name);
};

} // namespace drova

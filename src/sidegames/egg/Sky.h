#pragma once

#include <array>
#include <vector>

#include "engine/scene/Sprite.h"

namespace drova::egg {

/// The backdrop of the egg games: a landscape that scrolls by, and over it a night that fades away by day.
/// Each is two panels, the second the mirror of the first, so that they always join.
class Sky {
public:
    void addTo(Node& screen);
    /// Over both night panels, so that neither hides it as it scrolls by.
    void addMoonTo(Node& screen);

    void scroll(int step);
    /// Starts a fade when day and night change places.
    void setDay(bool day);
    void fadeNightOut();
    void fadeNightIn();

private:
    struct Panels {
        Sprite* night = nullptr;
        Sprite* day = nullptr;
    };

    std::array<Panels, 2> panels_;
    std::vector<Sprite*> nightPieces_;
    bool day_ = true;
};

} // namespace drova::egg

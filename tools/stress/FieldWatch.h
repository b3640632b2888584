#pragma once

#include "engine/scene/Link.h"
#include "playfield/screen/GameScreen.h"
#include "stress/Figures.h"

namespace drova::stress {

/// Looks at a game screen after every frame, and throws a Fault when a chain is out of order or the level
/// has come to a standstill. It counts the levels and how they end.
class FieldWatch {
public:
    explicit FieldWatch(Figures& tally) : tally_(tally) {}

    void look(GameScreen& screen, double seconds);

private:
    void count(const GameScreen& screen, const char* what);

    Figures& tally_;
    Link<GameScreen> screen_;
    GameScreen::Status status_ = GameScreen::Status::InPlay;
    std::int64_t places_ = 0;
    double secondsStill_ = 0;
};

} // namespace drova::stress

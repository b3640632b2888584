#pragma once

#include "engine/scene/Link.h"
#include "sidegames/egg/Player.h"

namespace drova::egg {

/// The place for a stream of springs. It knows the player and runs every frame, but the games have no
/// springs.
class SpringManager : public Node {
public:
    SpringManager() { scheduleUpdate(); }

    void createSprings() {}
    void bindPlayer(Player& player) { player_ = player; }

private:
    Link<Player> player_;
};

} // namespace drova::egg

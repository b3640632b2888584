#pragma once

#include "sidegames/egg/Player.h"

namespace drova::egg {

/// Something that drifts in from the right, and comes round again once it has left or met the player.
class Drifter : public ReggEntity {
public:
    void show();
    /// Also sends it back to the right.
    void hide();
    /// Puts it somewhere far off to the right.
    void reset();

    bool isAlive() const { return alive_; }
    bool isCollideWithPlayer(const Player& player) const;

private:
    bool alive_ = false;
};

/// A cloud, to be dodged.
class Monster : public Drifter {};

/// An egg, to be caught.
class Life : public Drifter {};

} // namespace drova::egg

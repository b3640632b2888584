#pragma once

#include <vector>

#include "engine/scene/Link.h"
#include "sidegames/egg/Drifter.h"

namespace drova::egg {

/// A fixed number of drifters that cross the stage for ever. It notes when one touches the player; the
/// screen reads the note and clears it.
class Stream : public Node {
public:
    static constexpr int kBaseSpeed = 2;

    void bindPlayer(Player& player) { player_ = player; }
    /// Points per frame.
    void setSpeed(int speed) { speed_ = speed; }
    bool hasTouched() const { return touched_; }
    void clearTouched() { touched_ = false; }

    void update(float seconds) override;

protected:
    Stream() { scheduleUpdate(); }

    template <class Kind>
    void fill(int count, std::string_view picture) {
        for (int i = 0; i < count; ++i) {
            Drifter& drifter = addChild(std::make_shared<Kind>());
            drifter.bindSprite(Sprite::fromFile(picture));
            drifter.reset();
            drifters_.push_back(&drifter);
        }
    }

private:
    void drift(Drifter& drifter);

    std::vector<Drifter*> drifters_;
    Link<Player> player_;
    int speed_ = kBaseSpeed;
    bool touched_ = false;
};

/// The clouds of both games.
class MonsterManager : public Stream {
public:
    MonsterManager() { createMonsters(); }

private:
    static constexpr int kClouds = 14;
    void createMonsters() { fill<Monster>(kClouds, "cloud1.png"); }
};

/// The dodge game's eggs, each of which is a life.
class LifeManager : public Stream {
public:
    LifeManager() { createLifes(); }

private:
    static constexpr int kEggs = 5;
    void createLifes() { fill<Life>(kEggs, "egg-life.png"); }
};

} // namespace drova::egg

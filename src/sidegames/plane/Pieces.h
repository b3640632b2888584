#pragma once

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace drova::plane {

/// A sprite of the play field, with what the rules know about it.
template <class UserData>
class Piece : public Sprite {
public:
    Piece(std::string_view frameName, UserData userData)
        : Sprite(frameCache().get(frameName)), data(userData) {}

    UserData data;
};

/// The hit points of anything that can be shot down.
class Hull {
public:
    explicit Hull(int hp) : hp_(hp) {}

    /// Takes the damage. True while hit points are left.
    bool isAliveUnderAttack(int damage) {
        hp_ -= damage;
        return hp_ > 0;
    }
    int getHP() const { return hp_; }

private:
    int hp_;
};

using PlaneUserData = Hull;

class EnemyUserData : public Hull {
public:
    using Hull::Hull;

    /// It is exploding, and no longer hits or is hit.
    bool getIsDeleting() const { return isDeleting_; }
    void setIsDeleting(bool deleting) { isDeleting_ = deleting; }

private:
    bool isDeleting_ = false;
};

struct BulletUserData {
    int damage;
    int bulletLevel; ///< 0 to 2 for a shot, 3 for a big bomb.

    int getDamage() const { return damage; }
    int getBulletLevel() const { return bulletLevel; }
};

enum class GiftKind { BigBomb = 0, BulletUpgrade = 1 };

struct UFOUserData {
    GiftKind giftKind;

    GiftKind getGiftKind() const { return giftKind; }
};

class Plane : public Piece<PlaneUserData> {
    using Piece::Piece;
};

class Enemy : public Piece<EnemyUserData> {
    using Piece::Piece;
};

class Shot : public Piece<BulletUserData> {
    using Piece::Piece;
};

class Gift : public Piece<UFOUserData> {
    using Piece::Piece;
};

} // namespace drova::plane

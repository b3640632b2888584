#pragma once

#include "sidegames/egg/ReggEntity.h"

namespace drova::egg {

/// The egg that the player steers.
class Player : public ReggEntity {
public:
    static constexpr std::string_view kPicture = "cry.png";

    /// A touch costs no hit points: the screen decides what it means.
    void hit() {}
    int getiHP() const { return kHitPoints; }
    /// The furthest to the right that the egg may stand and still show whole. Neither game moves it further:
    /// a cloud would meet it out of sight.
    float rightmostX() const;

    /// One leap on the spot, unless one is under way.
    void jump();
    void resetData();

private:
    static constexpr int kHitPoints = 1000;

    bool jumping_ = false;
};

} // namespace drova::egg

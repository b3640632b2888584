#pragma once

#include <array>
#include <limits>

#include "bot/Judge.h"

namespace drova::bot {

/// A direction to fire in, and what the shot is likely to be worth with the hand's error counted in.
struct Aim {
    float degrees = 0;
    float worth = std::numeric_limits<float>::lowest();
};

/// The lines of fire from one base, a degree apart, and the first thing that each of them meets.
class Fan {
public:
    static constexpr int kRays = 360;

    Fan(const Sight& sight, Point base);

    Aim bestAim(BubbleTypes shot, const Judge& judge) const;

private:
    struct Ray {
        enum class Meets { Nothing, Marble, Star };

        Meets meets = Meets::Nothing;
        float range = std::numeric_limits<float>::max();
        Impact impact;
        int marblesCrossed = 0;
    };

    /// Calls back with each ray that comes within the radius of the place, and the range at which it does.
    void forRaysThrough(Point place, float radius, auto visit);

    Point base_;
    std::array<Ray, kRays> rays_;
};

/// Of length 1; degrees run counter-clockwise from the right.
Point directionOf(float degrees);

} // namespace drova::bot

/*
 * Finds what a shot from one base would meet in each whole degree, and picks the direction that is
 * worth most. The constructor lays the marbles and then the stars over the rays through
 * forRaysThrough(), and each ray keeps its nearest hit. bestAim() has the Judge price those hits,
 * then averages neighbouring rays by the odds of straying. A ray's index is its angle in degrees.
 */
#include "bot/Fan.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drova::bot {

namespace {

constexpr float kDegree = std::numbers::pi_v<float> / 180;
constexpr float kMarbleWidth = 48;

/// How often a shot strays by -4 to 4 degrees.
constexpr std::array kStrayOdds{0.03f, 0.07f, 0.12f, 0.18f, 0.2f, 0.18f, 0.12f, 0.07f, 0.03f};

const std::array<Point, Fan::kRays> kDirections = [] {
    std::array<Point, Fan::kRays> directions;
    for (int ray = 0; ray < Fan::kRays; ++ray) {
        directions[ray] = directionOf(static_cast<float>(ray));
    }
    return directions;
}();

// Takes rays from -360 up: -1 becomes 359, where a bare % would leave it negative.
int wrapped(int ray) {
    return (ray + Fan::kRays) % Fan::kRays;
}

} // namespace

Point directionOf(float degrees) {
    return {std::cos(degrees * kDegree), std::sin(degrees * kDegree)};
}

void Fan::forRaysThrough(Point place, float radius, auto visit) {
    const Point offset = place - base_;
    const float squaredRange = dot(offset, offset);
    const int middle = static_cast<int>(std::lround(std::atan2(offset.y, offset.x) / kDegree));
    for (const int turn : {1, -1}) {
        // Walks outward from the middle ray, first one way and then the other, until a ray misses.
        // The second walk starts one ray further on, or the middle ray would count its marble
        // twice.
        for (int ray = turn > 0 ? middle : middle - 1;; ray += turn) {
            const Point direction = kDirections[wrapped(ray)];
            const float along = dot(offset, direction);
            // Half the chord that the ray cuts through the circle, squared. For a place 100 to the
            // right and a radius of 48, ray 0 enters at 100 - 48 = 52; ray 28 still hits and ray
            // 29 misses.
            const float squaredDepth = radius * radius - (squaredRange - along * along);
            // If the base lies within the radius, every ray has depth, and only the test on along
            // ends the walk.
            if (along <= 0 || squaredDepth <= 0) {
                break;
            }
            visit(rays_[wrapped(ray)], direction, along - std::sqrt(squaredDepth));
        }
    }
}

Fan::Fan(const Sight& sight, Point base) : base_(base) {
    for (int chain = 0; chain < std::ssize(sight.chains); ++chain) {
        for (int index = 0; index < std::ssize(sight.chains[chain]); ++index) {
            const Marble& marble = sight.chains[chain][index];
            if (!marble.isSeen()) {
                continue;
            }
            // The shot is a marble too, so it touches when the two centres are one width apart.
            forRaysThrough(marble.place, kMarbleWidth, [&](Ray& ray, Point direction, float range) {
                // Kept aside because the assignment below resets the whole ray, its count
                // included.
                const int crossed = ray.marblesCrossed + 1;
                if (range < ray.range) {
                    const bool isAhead = dot(base + direction * range - marble.place, marble.heading) > 0;
                    ray = {Ray::Meets::Marble, range, {chain, index, isAhead}};
                }
                ray.marblesCrossed = crossed;
            });
        }
    }
    for (const Rect& star : sight.stars) {
        const Point centre = star.origin + Point{star.size.width, star.size.height} * 0.5f;
        forRaysThrough(centre, (star.size.width + kMarbleWidth) / 2, [](Ray& ray, Point, float range) {
            if (range < ray.range) {
                // Changes only these two fields, so the count of marbles that a laser goes by
                // survives.
                ray.meets = Ray::Meets::Star;
                ray.range = range;
            }
        });
    }
}

Aim Fan::bestAim(BubbleTypes shot, const Judge& judge) const {
    std::array<float, kRays> worths{};
    for (int i = 0; i < kRays; ++i) {
        const Ray& ray = rays_[i];
        if (shot == BUBBLE_TYPE_LASER) {
            worths[i] = static_cast<float>(ray.marblesCrossed);
        } else if (ray.meets != Ray::Meets::Marble) {
            // Rays side by side often meet the same marble on the same side, and then share one
            // call to the Judge.
            worths[i] = ray.meets == Ray::Meets::Star ? Judge::kStarWorth : judge.worthOfMiss();
        } else if (i > 0 && rays_[i - 1].meets == ray.meets && rays_[i - 1].impact == ray.impact) {
            worths[i] = worths[i - 1];
        } else {
            worths[i] = judge.worthOf(shot, ray.impact);
        }
    }

    Aim best;
    for (int i = 0; i < kRays; ++i) {
        float likely = 0;
        // Runs from -4 to 4, so ray 2 draws on rays 358 to 6. The odds add up to 1, which makes
        // the sum a weighted mean.
        for (int stray = -std::ssize(kStrayOdds) / 2; const float odds : kStrayOdds) {
            likely += odds * worths[wrapped(i + stray++)];
        }
        if (likely > best.worth) {
            best = {static_cast<float>(i), likely};
        }
    }
    return best;
}

} // namespace drova::bot

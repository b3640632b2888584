#include "pack/levels/MapRules.h"

#include <algorithm>
#include <array>
#include <functional>

namespace drova::pack {
namespace {

constexpr double kLeastControlGap = 20;
constexpr double kMostControlGap = 40;
constexpr double kTightestBend = 44; // Radius.
constexpr int kFewestPoints = 1400;
constexpr int kMostPoints = 2600;
constexpr double kLeastSecondShare = 0.8;

constexpr double kBarTop = 110;
constexpr std::array<Point, 2> kCornerButtons{{{32, 100}, {608, 100}}};
constexpr double kButtonRadius = 32;
constexpr double kExitRadius = 50;
constexpr double kBaseRadius = kGunSize.x / 2;
constexpr double kStarRadius = 36; // Of its spinning frames, which are smaller than kStarSize.

constexpr double kBaseClearance = 95;
constexpr double kTrackClearance = 56;
// Path points this close along one path belong to the same stretch.
constexpr int kSameStretch = 60;

constexpr std::size_t kFewestStars = 3;
// The roll-in fills about half of a path, and a fair game keeps the chain near that length.
constexpr double kUsuallyFilled = 0.6;

std::string at(Point point) {
    return "(" + std::to_string(std::lround(point.x)) + ", " + std::to_string(std::lround(point.y)) + ")";
}

std::string nameOf(int path) {
    return "path" + std::to_string(path + 1);
}

// Whether a disc is on screen, above the bottom bar and clear of the corner buttons.
bool isInField(Point centre, double radius) {
    return centre.x >= radius && centre.x <= kFieldWidth - radius && centre.y >= kBarTop + radius &&
           centre.y <= kFieldHeight - radius && std::ranges::all_of(kCornerButtons, [&](Point button) {
               return distance(centre, button) >= kButtonRadius + radius;
           });
}

struct Spot {
    int path = 0;
    int index = 0;
    Point place;

    bool isOnStretchOf(const Spot& other) const {
        return path == other.path && std::abs(index - other.index) <= kSameStretch;
    }
};

// Every few path points: near enough to find any fault, and few enough to compare each with each.
std::vector<Spot> spotsOf(const Map& map) {
    constexpr int kStride = 3;
    std::vector<Spot> spots;
    for (int path = 0; path < std::ssize(map.paths); ++path) {
        const Line& points = map.paths[path].points;
        for (int index = 0; index < std::ssize(points); index += kStride) {
            spots.push_back({path, index, points[index]});
        }
    }
    return spots;
}

// A marble stops a shot that passes within its own width of it, unless it is under scenery.
bool stopsShot(const Map& map, const Spot& marble, Point from, Point to) {
    const Point flight = to - from;
    const double share = std::clamp(dot(marble.place - from, flight) / dot(flight, flight), 0.0, 1.0);
    return distance(marble.place, from + flight * share) < 2 * kMarbleRadius &&
           !map.hides(marble.path, marble.index);
}

// Whether a shot from some base reaches the star while the chains are as long as they usually are.
bool canHitStar(const Map& map, const std::vector<Spot>& spots, Point star) {
    return std::ranges::any_of(map.bases, [&](Point base) {
        const Point touch = star + direction(bearing(star, base)) * (kStarRadius + kMarbleRadius);
        return std::ranges::none_of(spots, [&](const Spot& spot) {
            // The roll-in brings as many marbles onto the second path as onto the first.
            return spot.index < kUsuallyFilled * std::ssize(map.paths.front().points) &&
                   stopsShot(map, spot, base, touch);
        });
    });
}

// Checks one map against the rules, and collects every fault rather than stop at the first.
class MapInspector {
public:
    explicit MapInspector(const Map& map) : map_(map), spots_(spotsOf(map)) {}

    std::vector<std::string> inspect() {
        require(map_.paths.size() == 1 || map_.paths.size() == 2, "a map has one path or two");
        for (int path = 0; path < std::ssize(map_.paths); ++path) {
            checkControls(path);
            checkLength(path);
            checkExit(path);
        }
        checkTrack();
        checkBases();
        checkStars();
        return faults_;
    }

private:
    void require(bool holds, const std::string& fault) {
        if (!holds) {
            faults_.push_back(fault);
        }
    }

    // Reports only the first such place: its neighbours would all say the same.
    void forbid(const std::string& fault, const std::function<bool(const Spot&)>& isWrong) {
        if (const auto spot = std::ranges::find_if(spots_, isWrong); spot != spots_.end()) {
            faults_.push_back(nameOf(spot->path) + " " + fault + " at " + at(spot->place));
        }
    }

    void checkControls(int path) {
        const Line& controls = map_.paths[path].controls;
        for (std::size_t i = 1; i < controls.size(); ++i) {
            const double gap = distance(controls[i - 1], controls[i]);
            const bool isLast = i + 1 == controls.size();
            const double turn = isLast ? 0 : turnAt(controls[i - 1], controls[i], controls[i + 1]);
            if (std::abs(turn) * kTightestBend > gap) {
                return require(false, nameOf(path) + " bends too sharply at " + at(controls[i]));
            }
            if (gap < kLeastControlGap || gap > kMostControlGap) {
                return require(false,
                               nameOf(path) + " has control points not 20 to 40 apart at " + at(controls[i]));
            }
        }
    }

    void checkLength(int path) {
        const auto count = std::ssize(map_.paths[path].points);
        require(count >= kFewestPoints && count <= kMostPoints,
                nameOf(path) + " has " + std::to_string(count) + " path points, not 1400 to 2600");
        require(count >= kLeastSecondShare * std::ssize(map_.paths.front().points),
                nameOf(path) + " is less than four fifths as long as path1");
    }

    void checkExit(int path) {
        const MapPath& track = map_.paths[path];
        const Spot exit{path, static_cast<int>(track.points.size()), track.controls.back()};
        require(isInField(exit.place, kExitRadius), "the exit of " + nameOf(path) + " leaves the field");
        forbid("runs into the exit of " + nameOf(path), [&](const Spot& spot) {
            return !spot.isOnStretchOf(exit) &&
                   distance(spot.place, exit.place) < kExitRadius + kMarbleRadius;
        });
        for (const Point base : map_.bases) {
            require(distance(base, exit.place) >= kExitRadius + kBaseRadius,
                    "the exit of " + nameOf(path) + " touches the base at " + at(base));
        }
    }

    void checkTrack() {
        forbid("leaves the field", [](const Spot& spot) {
            return spot.index >= kEntrancePoints && !isInField(spot.place, kMarbleRadius);
        });
        forbid("comes within 56 of another stretch, with no bridge,", [&](const Spot& spot) {
            return std::ranges::any_of(spots_, [&](const Spot& other) {
                return distance(spot.place, other.place) < kTrackClearance && !spot.isOnStretchOf(other) &&
                       !isUnderBridge(spot) && !isUnderBridge(other);
            });
        });
    }

    bool isUnderBridge(const Spot& spot) const {
        return std::ranges::any_of(map_.covers, [&](const Cover& cover) {
            return cover.isBridge && cover.hides(spot.path, spot.index);
        });
    }

    int basesWithin(double reach, Point place) const {
        return static_cast<int>(
            std::ranges::count_if(map_.bases, [&](Point base) { return distance(base, place) < reach; }));
    }

    void checkBases() {
        require(!map_.bases.empty(), "a map needs a base");
        for (const Point base : map_.bases) {
            require(isInField(base, kBaseRadius), "the base at " + at(base) + " leaves the field");
            require(basesWithin(2 * kBaseRadius, base) == 1, "the base at " + at(base) + " touches another");
        }
        forbid("comes within 95 of a base",
               [&](const Spot& spot) { return basesWithin(kBaseClearance, spot.place) > 0; });
    }

    void checkStars() {
        require(map_.stars.size() >= kFewestStars, "a map needs three star points or more");
        for (const Point star : map_.stars) {
            require(isInField(star, kStarRadius), "the star at " + at(star) + " leaves the field");
            require(basesWithin(kBaseRadius + kStarRadius, star) == 0,
                    "the star at " + at(star) + " touches a base");
            require(canHitStar(map_, spots_, star), "no base has a clear shot at the star at " + at(star));
        }
    }

    const Map& map_;
    const std::vector<Spot> spots_;
    std::vector<std::string> faults_;
};

} // namespace

std::vector<std::string> mapFaults(const Map& map) {
    return MapInspector(map).inspect();
}

} // namespace drova::pack

#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <vector>

#include "playfield/GameLayer.h"

namespace drova {

/// The three stars of a Puzzle level. Each appears once, as the level bar passes a quarter mark, and must
/// be shot within ten seconds of the wall clock, paused or not, or it breaks.
class StarPickUps {
public:
    static constexpr int kCount = 3;

    explicit StarPickUps(GameLayer& field) : field_(field), starPoints_(field.level().getStarsPoint()) {}

    /// The empty places over the level bar.
    void addSlots();

    void showThoseDue(float barPercent);

    /// True when the ball has taken a star, and is used up.
    bool collectWith(const Ball& ball);

    void breakThoseOverdue();

    /// Once the result is saved, a star that a late ball meets stays where it is: it could be in neither the
    /// record nor the panel.
    void close() { isClosed_ = true; }

    /// By number, from 1: true for a star that was collected, false for one that broke.
    const std::map<int, bool>& collectedStars() const { return collectedStars_; }

private:
    struct Star {
        int number = 0;
        Sprite* slot = nullptr;
        Sprite* sprite = nullptr; ///< While it is on the field.
        std::int64_t shownTime = 0;
        bool hasArrived = false;
        bool isDone = false;
    };

    void show(Star& star);
    void sendToSlot(Star& star, bool isCollected);
    static void starMoveFinished(Sprite& sprite);
    static void starBrokenMoveFinished(Sprite& sprite, Star& star);

    GameLayer& field_;
    std::vector<Point> starPoints_; ///< Those not taken yet.
    std::array<Star, kCount> stars_{{{1}, {2}, {3}}};
    std::map<int, bool> collectedStars_;
    bool isClosed_ = false;
};

} // namespace drova

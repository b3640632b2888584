/*
 * Turns a look at the play field into a shot or a preparation for one, then waits as a person
 * would. act() counts down the frames of the current rest and, when it ends, takes a fresh Sight,
 * on which takeTurn() either fires or first moves and swaps. After a preparation hasPrepared_
 * confines the next plan to the marble and base at hand, so the bot cannot dither between two
 * plans.
 */
#include "bot/Player.h"

#include <algorithm>
#include <cmath>

#include "bot/Fan.h"
#include "drive/Driver.h"
#include "playfield/screen/GameScreen.h"

namespace drova::bot {

namespace {

constexpr float kAimError = 2; ///< The standard deviation, in degrees.
constexpr float kCasualAimError = 4;
constexpr float kCasualSlowness = 1.3f;

// Seconds
constexpr float kQuickestShot = 0.6f;
constexpr float kSlowestShot = 1.6f;
constexpr float kSwapTime = 0.25f;
constexpr float kMoveTime = 0.4f;
constexpr float kGlanceTime = 0.1f;

// How much better a shot must be to be worth the extra touch.
constexpr float kSwapCost = 0.5f;
constexpr float kMoveCost = 0.8f;

/// A touch this near to the middle of a base may swap or move instead of firing.
constexpr Size kBaseArea{142, 142};
constexpr float kShortestReach = 72;
constexpr float kReachStep = 10;

/// The corner buttons lie below this.
constexpr float kButtonsTop = 115;
constexpr float kButtonsWidth = 80;

struct Plan {
    Aim aim;
    Point base;
    bool swaps = false;
};

// Weighs the best aim for each base and marble allowed. Without mayPrepare that is the current
// marble from the first base, which is the gun's own.
Plan bestPlan(const Sight& sight, bool mayPrepare) {
    const Judge judge(sight);
    const bool maySwap = mayPrepare && isColour(sight.current) && sight.next != sight.current;
    Plan best;
    for (const Point base : std::span(sight.bases).first(mayPrepare ? sight.bases.size() : 1)) {
        const Fan fan(sight, base);
        for (const bool swaps : {false, true}) {
            if (swaps && !maySwap) {
                continue;
            }
            Aim aim = fan.bestAim(swaps ? sight.next : sight.current, judge);
            // The costs add up: a swap at another base must be worth over 1.3 more than firing at
            // once. Equal worth keeps the plan found earlier.
            aim.worth -= (swaps ? kSwapCost : 0) + (base == sight.gun ? 0 : kMoveCost);
            if (aim.worth > best.aim.worth) {
                best = {aim, base, swaps};
            }
        }
    }
    return best;
}

bool firesAt(const Sight& sight, Point touch) {
    const bool isOnButton =
        touch.y < kButtonsTop && (touch.x < kButtonsWidth || touch.x > Layout::WIDTH - kButtonsWidth);
    return !isOnButton && std::ranges::none_of(sight.bases, [&](Point base) {
        return Rect::around(base, kBaseArea).contains(touch);
    });
}

} // namespace

void Player::act(GameScreen& screen) {
    if (--framesToRest_ > 0) {
        return;
    }
    // Set first, so that a turn that does nothing looks again after a glance. A shot or a
    // preparation overwrites it with its own rest.
    rest(kGlanceTime);
    if (screen.status() == GameScreen::Status::Paused) {
        closeHelpPage(screen);
    } else if (screen.gameLayer().isInPlay()) {
        takeTurn(look(screen.gameLayer()));
    }
}

void Player::closeHelpPage(GameScreen& screen) {
    const auto isBackButton = [](const Node& node) { return imageOf(node).starts_with("classic_back"); };
    for (const Node* button : findAllIn(screen, shown(isBackButton))) {
        if (const Point place = screenCentre(*button); place.y > 0) {
            driver_.tap(place);
            return rest(kSlowestShot);
        }
    }
}

void Player::takeTurn(const Sight& sight) {
    if (sight.current == BUBBLE_TYPE_NONE) {
        return;
    }
    if (style_ == Style::Random) {
        return fire(sight, dice_.between(0, Fan::kRays));
    }
    // A shot fired now would cut short the link that is under way.
    const bool awaitsLink = sight.isGapClosing && sight.wants.links.any();
    if (awaitsLink || std::ranges::all_of(sight.chains, &Chain::empty)) {
        return;
    }

    const Plan plan = bestPlan(sight, !hasPrepared_);
    if (plan.base == sight.gun && !plan.swaps) {
        return fire(sight,
                    plan.aim.degrees + dice_.error(style_ == Style::Casual ? kCasualAimError : kAimError));
    }
    const bool moves = plan.base != sight.gun;
    if (moves) {
        driver_.tap(plan.base);
    }
    if (plan.swaps) {
        // A tap on the gun's own base swaps, so after a move the first tap has brought the gun
        // here and this second one swaps.
        driver_.tap(plan.base);
    }
    hasPrepared_ = true;
    rest((moves ? kMoveTime : 0) + (plan.swaps ? kSwapTime : 0));
}

void Player::fire(const Sight& sight, float degrees) {
    const Point direction = directionOf(degrees);
    float reach = kShortestReach;
    // The touch slides outwards along one ray, which leaves the aim as it is. At 45 degrees,
    // reaches of 72, 82 and 92 still lie in the gun's own square, 71 to each side, and 102 is the
    // first clear of it.
    while (!firesAt(sight, sight.gun + direction * reach) && reach < Layout::HEIGHT) {
        reach += kReachStep;
    }
    driver_.tap(sight.gun + direction * reach);
    ++shots_;
    hasPrepared_ = false;
    rest(dice_.between(kQuickestShot, kSlowestShot));
}

void Player::rest(float seconds) {
    const float slowness = style_ == Style::Casual ? kCasualSlowness : 1;
    // Rounded up to whole frames: a casual swap takes 1.3 * 0.25 = 0.325 seconds, or 19.5 frames,
    // so act() next does something on its 20th call.
    framesToRest_ = static_cast<int>(std::ceil(slowness * seconds / Driver::kFrameSeconds));
}

} // namespace drova::bot

#pragma once

#include <gmock/gmock.h>

#include <algorithm>

#include "support/GameTest.h"

namespace drova {

/// The game with its sound on, and the gestures of the menu-side screens.
class ScreenTest : public GameTest {
protected:
    static constexpr Point kMiddle{320, 568};

    ScreenTest() { store().setBool("sound_switch", true); }

    /// Opens a screen and lets it slide in.
    void visit(std::string_view name) {
        open(name);
        settle();
        takeEvents();
    }

    void settle() { run(0.6); }

    void swipe(Point stroke) {
        drag(kMiddle, kMiddle + stroke);
        run(0.3);
    }

    void turnPages(int count) {
        for (int page = 0; page < count; ++page) {
            swipe({-100, 0});
        }
    }

    /// Where the first such node is on the screen, to the nearest point.
    Point placeOf(const NodeMatcher& matcher) const {
        const Node* node = findNode(matcher);
        if (!node) {
            throw std::runtime_error("no such node");
        }
        const Point place = screenPosition(*node);
        return {std::round(place.x), std::round(place.y)};
    }

    std::size_t countOf(std::string_view image) const { return findAll(byImage(image)).size(); }
    auto timesLogged(std::string_view line) const { return std::ranges::count(events().log, line); }
    auto clicks() const { return std::ranges::count(events().sounds, "sounds/button.ogg"); }
};

} // namespace drova

/*
 * Keeps one shared table with a factory for each ScreenId and the shutdown function. show() calls
 * the factory and hands the new scene to the director. Entries must be set before they are used,
 * because calling an empty std::function throws.
 */
#include "frontend/Screens.h"

#include <algorithm>
#include <array>

#include "engine/Engine.h"

namespace drova {
namespace {

constexpr auto kNames = std::to_array<std::string_view>({
    "menu",
    "statistics",
    "help",
    "classic-seasons",
    "classic-levels",
    "classic",
    "puzzle-seasons",
    "puzzle-levels",
    "puzzle",
    "arcade-records",
    "arcade",
    "tank",
    "egg",
    "dodge",
    "plane",
    "hello",
});

constexpr std::size_t indexOf(ScreenId id) {
    return static_cast<std::size_t>(id);
}

// Compares the counts only, so swapped names would still compile and make find() return the wrong
// id. Hello has to stay the last enumerator.
static_assert(kNames.size() == indexOf(ScreenId::Hello) + 1);

struct Entries {
    std::array<Screens::Factory, kNames.size()> factories;
    std::function<void()> shutDown;
};

Entries& table() {
    return Shared<Entries>::get();
}

} // namespace

void Screens::add(ScreenId id, Factory factory) {
    // Adding the same id again replaces its factory.
    table().factories[indexOf(id)] = std::move(factory);
}

void Screens::setShutDown(std::function<void()> shutDown) {
    table().shutDown = std::move(shutDown);
}

void Screens::show(ScreenId id, Transition transition) {
    director().replaceScene(table().factories[indexOf(id)](), transition);
}

void Screens::shutDown() {
    table().shutDown();
}

std::span<const std::string_view> Screens::names() {
    return kNames;
}

std::optional<ScreenId> Screens::find(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    // The position is the id: "help" is at 2, which is ScreenId::Help.
    return static_cast<ScreenId>(found - kNames.begin());
}

} // namespace drova

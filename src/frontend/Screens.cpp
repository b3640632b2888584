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
    table().factories[indexOf(id)] = std::move(factory);
}

void Screens::setShutDown(std::function<void()> shutDown) {
    table().shutDown = std::move(shutDown);
}

bool Screens::show(ScreenId id, Transition transition) {
    const Factory& factory = table().factories[indexOf(id)];
    if (!factory) {
        logError("[Screens] No entry for %s", kNames[indexOf(id)].data());
        return false;
    }
    director().replaceScene(factory(), transition);
    return true;
}

void Screens::shutDown() {
    if (table().shutDown) {
        table().shutDown();
    } else {
        logError("[Screens] No entry for shutting down");
    }
}

std::span<const std::string_view> Screens::names() {
    return kNames;
}

std::optional<ScreenId> Screens::find(std::string_view name) {
    const auto found = std::ranges::find(kNames, name);
    if (found == kNames.end()) {
        return std::nullopt;
    }
    return static_cast<ScreenId>(found - kNames.begin());
}

} // namespace drova

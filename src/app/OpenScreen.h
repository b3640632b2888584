#pragma once

#include <span>
#include <string_view>

// How a host goes straight to a screen of a launched game.
namespace drova {

/// Frees unused pictures as the loading screen does, and shows the screen from the next frame on.
/// False when there is no screen of that name.
bool openScreen(std::string_view name);

std::span<const std::string_view> screenNames();

} // namespace drova

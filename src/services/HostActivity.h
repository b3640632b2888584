#pragma once

#include <initializer_list>
#include <optional>
#include <string_view>

namespace drova {

/// Calls a static method of the activity that hosts the game. A method that it lacks is skipped.
std::optional<int> callHostActivity(std::string_view method, std::string_view signature = "()V",
                                    std::initializer_list<int> arguments = {});

} // namespace drova

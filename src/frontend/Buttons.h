#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/scene/Menu.h"

// The game's buttons. Their pictures are frames named by a stem and a state, as in "back_normal.png".
namespace drova {

using ButtonHandler = std::function<void()>;

/// Shows stem_normal at rest and stem_selected while it is held.
std::shared_ptr<MenuItem> makeButton(std::string_view stem, ButtonHandler handler);

/// A button that shows stem_disable at rest while it is off. Its handler flips it, with showSwitch.
std::shared_ptr<MenuItem> makeSwitch(std::string_view stem, bool isOn, ButtonHandler handler);
void showSwitch(MenuItem& item, std::string_view stem, bool isOn);

} // namespace drova

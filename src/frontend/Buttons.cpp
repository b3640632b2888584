/*
 * Builds menu items from frame names, where a plain button is a switch that stays on.
 */
#include "frontend/Buttons.h"

#include <string>

namespace drova {
namespace {

std::string restingFrame(std::string_view stem, bool isOn) {
    return std::string(stem) + (isOn ? "_normal.png" : "_disable.png");
}

} // namespace

std::shared_ptr<MenuItem> makeButton(std::string_view stem, ButtonHandler handler) {
    return makeSwitch(stem, true, std::move(handler));
}

std::shared_ptr<MenuItem> makeSwitch(std::string_view stem, bool isOn, ButtonHandler handler) {
    // Only the resting frame depends on the state; the held one is shared. That is why showSwitch
    // replaces the normal frame alone.
    return MenuItem::fromFrames(restingFrame(stem, isOn), std::string(stem) + "_selected.png",
                                [handler = std::move(handler)](MenuItem&) { handler(); });
}

void showSwitch(MenuItem& item, std::string_view stem, bool isOn) {
    item.setNormalFrame(restingFrame(stem, isOn));
}

} // namespace drova

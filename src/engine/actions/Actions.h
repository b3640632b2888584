#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/core/Geometry.h"
#include "engine/draw/SpriteFrame.h"

namespace drova {

ActionPtr moveTo(float seconds, Point place);
ActionPtr moveBy(float seconds, Point offset);
ActionPtr jumpBy(float seconds, Point offset, float height, int jumps);
ActionPtr bezierTo(float seconds, Point firstControl, Point secondControl, Point end);
ActionPtr scaleTo(float seconds, float scale);
ActionPtr scaleBy(float seconds, float factor);
ActionPtr rotateBy(float seconds, float degrees);

/// Scales by the factor and back again, taking the given time each way.
ActionPtr pulse(float seconds, float factor);

/// Fades start from the node's present opacity.
ActionPtr fadeIn(float seconds);
ActionPtr fadeOut(float seconds);

/// For sprites.
ActionPtr animate(AnimationPtr animation);

/// For progress bars.
ActionPtr progressFromTo(float seconds, float from, float to);

ActionPtr delay(float seconds);
ActionPtr show();
ActionPtr hide();
ActionPtr removeSelf();
ActionPtr call(std::function<void()> callback);

ActionPtr easeIn(ActionPtr action, float rate);
ActionPtr easeSineOut(ActionPtr action);
ActionPtr repeat(ActionPtr action, int times);
ActionPtr repeatForever(ActionPtr action);

/// One after another. Stopping the sequence, even from one of its own steps, drops the steps to come.
ActionPtr sequence(std::vector<ActionPtr> steps);

template <class... Steps>
ActionPtr sequence(ActionPtr first, Steps... rest) {
    std::vector<ActionPtr> steps;
    steps.reserve(1 + sizeof...(rest));
    steps.push_back(std::move(first));
    (steps.push_back(std::move(rest)), ...);
    return sequence(std::move(steps));
}

} // namespace drova

/*
 * Drops a piece straight down a random column, starting and ending half its height outside the
 * window so that it is out of sight at both ends.
 */
#include "sidegames/plane/FieldLayer.h"

#include "engine/actions/Actions.h"
#include "sidegames/Basics.h"

namespace drova::plane {

void FieldLayer::dropAcrossWindow(Node& piece, int seconds, std::function<void()> arrived) {
    const int x = static_cast<int>(windowSize().width * randomFraction());
    const float half = piece.getContentSize().height / 2;
    piece.setPosition(at(x, windowSize().height + half));
    piece.runAction(sequence(moveTo(static_cast<float>(seconds), at(x, -half)), call(std::move(arrived))));
}

} // namespace drova::plane

#pragma once

#include <functional>
#include <vector>

#include "engine/scene/Layer.h"

namespace drova::plane {

class GameScene;

/// A layer of the play field. It reaches the others through the game that owns them all.
class FieldLayer : public Layer {
public:
    explicit FieldLayer(GameScene& game) : game_(game) {}

protected:
    GameScene& game() const { return game_; }

    /// Sends a piece from just above the window, at a random place across it, to just below.
    static void dropAcrossWindow(Node& piece, int seconds, std::function<void()> arrived);
    static bool meet(const Node& a, const Node& b) {
        return a.getBoundingBox().intersects(b.getBoundingBox());
    }

    /// Takes a piece off the field and out of the list that holds it. It stays valid until the frame ends, so
    /// a loop over a copy of the list may do this as it goes.
    template <class T>
    static void retire(std::vector<T*>& pieces, T& piece) {
        std::erase(pieces, &piece);
        piece.removeFromParent();
    }

private:
    GameScene& game_;
};

} // namespace drova::plane

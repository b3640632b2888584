#pragma once

#include "engine/draw/Texture.h"
#include "engine/scene/Director.h"

namespace drova {

/// A transition under way: how far it has come, and what it looks like.
class SceneChange {
public:
    SceneChange(Transition transition, const Scene& leaving, Renderer& renderer);

    void advance(float seconds) { elapsed_ += seconds; }
    bool isOver() const;
    bool isPastHalfway() const;

    void draw(Canvas& canvas, const Scene& leaving, const Scene& incoming) const;

private:
    float progress() const;
    void drawVeil(Canvas& canvas) const;
    void drawTiles(Canvas& canvas) const;

    Transition transition_;
    Size window_;
    std::shared_ptr<Texture> still_; ///< The leaving scene, for the tiles to be cut from.
    double elapsed_ = 0;
};

} // namespace drova

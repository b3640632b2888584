/*
 * Shows one scene giving way to another, under shrinking tiles or through a fade to black. The
 * elapsed share of the transition drives both looks. For tiles the constructor paints the leaving
 * scene once and drawing then visits just the incoming one; the fade visits one live scene and
 * switches at half time.
 */
#include "engine/scene/SceneChange.h"

#include <algorithm>

#include "engine/draw/Renderer.h"

namespace drova {

namespace {

constexpr Color kBlack{0, 0, 0, 255};
constexpr int kTileColumns = 9;
constexpr int kTileRows = 16;

/// The share of the transition that one tile takes to vanish.
constexpr float kTileLife = 0.35f;

} // namespace

SceneChange::SceneChange(Transition transition, const Scene& leaving, Renderer& renderer)
    : transition_(transition), window_(renderer.designSize()) {
    if (transition.kind == Transition::Kind::Tiles) {
        still_ = renderer.paint([&](Canvas& canvas) {
            // The black ground makes the still opaque, so the incoming scene cannot show through
            // gaps in the leaving one.
            canvas.fill({{}, kBlack}, {{}, window_});
            leaving.visit(canvas);
        });
    }
}

bool SceneChange::isOver() const {
    return elapsed_ + kTimeSlack >= transition_.seconds;
}

bool SceneChange::isPastHalfway() const {
    return progress() >= 0.5f;
}

float SceneChange::progress() const {
    return static_cast<float>(elapsed_ / transition_.seconds);
}

void SceneChange::draw(Canvas& canvas, const Scene& leaving, const Scene& incoming) const {
    if (transition_.kind == Transition::Kind::Tiles) {
        incoming.visit(canvas);
        drawTiles(canvas);
    } else {
        (isPastHalfway() ? incoming : leaving).visit(canvas);
        drawVeil(canvas);
    }
}

void SceneChange::drawVeil(Canvas& canvas) const {
    // Darkness is 0.5 at progress 0.25, 1 at half time, when the scenes are swapped, and 0.5 again
    // at 0.75.
    const float darkness = 1 - std::abs(2 * progress() - 1);
    canvas.fill({{}, toColor({0, 0, 0, darkness})}, {{}, window_});
}

/// The tiles shrink in a wave from the lower left corner to the upper right one.
void SceneChange::drawTiles(Canvas& canvas) const {
    const Size tile{window_.width / kTileColumns, window_.height / kTileRows};
    for (int row = 0; row < kTileRows; ++row) {
        for (int column = 0; column < kTileColumns; ++column) {
            // Starts run from 0 to 0.65, so the last tile, at row 15 and column 8, is gone exactly
            // at 1.
            const float start =
                (1 - kTileLife) * static_cast<float>(row + column) / (kTileRows + kTileColumns - 2);
            const float left = 1 - std::clamp((progress() - start) / kTileLife, 0.0f, 1.0f);
            const Point centre = at((column + 0.5) * tile.width, (row + 0.5) * tile.height);
            canvas.drawPicture({}, still_.get(), Rect::around({centre.x, window_.height - centre.y}, tile),
                               Rect::around(centre, {tile.width * left, tile.height * left}));
        }
    }
}

} // namespace drova

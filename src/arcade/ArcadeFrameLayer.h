#pragma once

#include "playfield/screen/FrameLayer.h"

namespace drova {

/// Arcade's HUD. Its score is the whole run's, while its bar is the level's. The lives are drawn once; the
/// screen plays their changes over them.
class ArcadeFrameLayer : public ScoreFrameLayer {
public:
    static constexpr int kMostLives = 3;

    static std::shared_ptr<ArcadeFrameLayer> create();

    void updateLbScoreAndBar(unsigned runTotal, int levelScore, int targetScore);

    /// The bar is stored too, for a run that is left and resumed.
    void updateBar(int levelScore, int targetScore);

private:
    void initTimeBar();
    void addLives(int lives);
};

} // namespace drova

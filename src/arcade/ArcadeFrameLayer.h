#pragma once

#include "playfield/screen/FrameLayer.h"

namespace drova {

/// Arcade's HUD. Its score is the whole run's, while its bar is the level's. The lives are drawn once; the
/// screen plays their changes over them.
class ArcadeFrameLayer : public ScoreFrameLayer {
public:
    static constexpr int kMostLives = 3;

    /// Its bar starts from the level score that the attempt starts from, which is saved with the level only
    /// when it is left. The stored bar may have gone on to points that were never saved.
    static std::shared_ptr<ArcadeFrameLayer> create(int levelScore, int targetScore);

    void updateLbScoreAndBar(unsigned runTotal, int levelScore, int targetScore);

    /// The bar is stored too, with the rest of the run.
    void updateBar(int levelScore, int targetScore);

private:
    void initTimeBar(int levelScore, int targetScore);
    void addLives(int lives);
};

} // namespace drova

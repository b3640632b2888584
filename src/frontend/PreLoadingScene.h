#pragma once

#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Scene.h"

namespace drova {

/// The first screen of every launch.
///
/// After an install or an update it converts the packed pictures to PNG, one in each frame so that its
/// progress bar can be drawn in between. On any other launch it shows nothing and leaves at once.
class PreLoadingScene : public Layer {
public:
    static ScenePtr scene();

    bool init() override;
    void onEnterTransitionDidFinish() override;
    void update(float seconds) override;

private:
    void buildProgressBar();
    void decodeImgage();
    void decodeWebp(std::size_t index);

    std::size_t doneCount_ = 0;
    ProgressTimer* progressBar_ = nullptr; ///< Null when no conversion is due.
};

} // namespace drova

#pragma once

#include "frontend/PagedScreen.h"
#include "services/ArcadeRecord.h"

namespace drova {

/// The best Arcade runs, ten to a page, and the button that starts another.
class ArcadeAchivementScene : public PagedScreen {
public:
    static ScenePtr scene();

    ArcadeAchivementScene()
        : PagedScreen({.onStage = "AchivementScene", .atDestruction = "ArcadeAchivementScene"}) {}

    bool init() override;
    void onTouchEnded(const Touch& touch) override;

private:
    void initRightLabel();
    void addRow(int index, const ArcadeRecord& record);

    void menuNextCallback();
    void goBack() override;
    void logPageLeft() const;
};

} // namespace drova

#pragma once

#include "sidegames/tank/TileMapInfo.h"

namespace drova::tank {

/// What tanks and shells have in common: a map to stand on, and a next step that is planned before it is
/// taken, so that the hit judge can look at everyone's plans together.
class Mover {
public:
    TileMapInfo* getTileMapInfo() const { return mapInfo_; }
    void setTileMapInfo(TileMapInfo* mapInfo) { mapInfo_ = mapInfo; }
    /// Where the step ends. Empty until one is planned.
    const Rect& getMovedRect() const { return movedRect_; }
    void setMovedRect(const Rect& rect) { movedRect_ = rect; }
    /// The step has been refused.
    bool getBlock() const { return block_; }
    void setBlock(bool block) { block_ = block; }

protected:
    Point movedCentre() const {
        return movedRect_.origin + Point{movedRect_.size.width, movedRect_.size.height} * 0.5f;
    }

private:
    TileMapInfo* mapInfo_ = nullptr;
    Rect movedRect_;
    bool block_ = false;
};

} // namespace drova::tank

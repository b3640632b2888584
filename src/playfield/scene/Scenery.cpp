/*
 * Puts a level's still pictures on the field and, where the ground is a single picture, paints the
 * track lines into it. initMap has to run before initPathOnly, because it finds the ground sprite
 * and reads the map index from its file name. That index then chooses the colour set of the lines.
 * With several ground pictures the pointer stays null and no lines are painted.
 */
#include "playfield/scene/Scenery.h"

#include "engine/Engine.h"
#include "engine/scene/RenderTexture.h"
#include "frontend/Screen.h"
#include "model/PathBgFactory.h"
#include "playfield/Depths.h"
#include "playfield/scene/TrackLines.h"
#include "services/AssetsHelper.h"
#include "services/U.h"

namespace drova {

namespace {

/// As in "backgrounds/3_sundial".
constexpr int kMapIndexPlace = 12;
constexpr int kPlainColourSet = 3;

Sprite& addPicture(Node& parent, const std::string& frameName, Point topLeft, float angle, int z) {
    Sprite& picture = parent.addChild(Sprite::fromFrame(frameName), z);
    picture.setPosition(centreFromTopLeft(topLeft, picture));
    picture.setRotation(angle);
    return picture;
}

} // namespace

// Y grows upwards, so half the height is subtracted. Halves are rounded down: a corner at (10,
// 200) and a picture of 65 by 31 give (42, 185).
Point centreFromTopLeft(Point corner, const Node& picture) {
    const Size size = picture.getContentSize();
    return corner + at(static_cast<int>(size.width) / 2, -(static_cast<int>(size.height) / 2));
}

void Scenery::initMap(Node& ballBatchNode) {
    for (const std::string& name : level_.getTextures()) {
        Sprite& ground = layer_.addChild(Sprite::fromFile(AssetsHelper::getGameFileName(name)),
                                         screenCentre(), depth::kGround);
        if (level_.getTextures().size() == 1) {
            ground_ = &ground;
            // The folder name and its slash fill places 0 to 11, so the number starts at place 12.
            mapIndex_ = U::leadingInt(U::subString(name, kMapIndexPlace, kMapIndexPlace + 1));
        }
    }
    for (const MapNPC& cover : level_.getMapNPC()) {
        addPicture(ballBatchNode, cover.name, cover.position, static_cast<float>(cover.angle),
                   depth::kScenery);
    }
    for (const MapWidget& widget : level_.getMapWidget()) {
        addPicture(layer_, widget.name, widget.position, widget.angle, depth::kWidget)
            .setFlippedX(widget.flipX == 1);
    }
}

// Map indices count from 1 and the table from 0, so index 1 reads entry 0. An index of 0, or one
// past the table, gets the plain set.
int Scenery::getPathBgColorByMapIndex() const {
    const bool isKnown = mapIndex_ >= 1 && mapIndex_ <= std::ssize(rules_.lineColours);
    return isKnown ? rules_.lineColours[mapIndex_ - 1] : kPlainColourSet;
}

void Scenery::initPathOnly() {
    if (!rules_.drawsLines || !ground_) {
        return;
    }
    const PathBgManager lines = PathBgFactory::create(level_.getPathId());
    const int entry = getPathBgColorByMapIndex();
    logDebug("m_mapIndex:%d bgIndex:%d", mapIndex_, entry);
    if (entry >= std::ssize(lines.getPathBgParams()) || !isDrawing()) {
        return;
    }

    // The lines are thousands of segments that never change, so they are painted into the ground, once.
    Node painting;
    // A second sprite with the same frame stands in the painting, so the ground itself stays in
    // its layer while the picture is captured.
    painting.addChild(std::make_shared<Sprite>(ground_->getSpriteFrame()), screenCentre(), depth::kGround);
    painting.addChild(std::make_shared<TrackLines>(lines, lines.getPathBgParams()[entry]),
                      depth::kTrackLines);
    SpriteFrame painted = *RenderTexture::capture(painting)->getSpriteFrame();
    // The captured frame is copied before it is renamed, and takes over the name of the frame it
    // replaces.
    painted.name = ground_->getSpriteFrame()->name;
    ground_->setSpriteFrame(std::make_shared<SpriteFrame>(std::move(painted)));
}

} // namespace drova

#pragma once

#include <functional>

#include "engine/scene/Layer.h"
#include "engine/scene/Menu.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"

namespace drova::plane {

// What the plane shooter's four screens have in common.

inline constexpr std::string_view kFont = "fonts/MarkerFelt.ttf";
inline constexpr std::string_view kWelcomeGround = "img_bg_welcome.jpg";
inline constexpr float kHeadlineSize = 100;
inline constexpr Color kGold{255, 201, 37};

/// Registers the sheet and the explosion. Every screen does so first: the frames may have been freed since
/// the last one, or their names taken by another sheet.
void loadSheet();
/// Plays the explosion on a sprite, which keeps the last frame.
ActionPtr explosion();

void fadeTo(ScenePtr scene);
/// BACK ends the program on every screen.
void endOnBack(Key key);

/// A ground that fills the window from its lower left corner.
Sprite& addGround(Node& layer, std::string_view frameName);
/// Large letters with a shadow.
Label& addTitle(Node& layer, std::string_view font, std::string_view text, Point place, Color color);
/// A button with one picture, in a menu of its own.
MenuItem& addButton(Node& layer, std::string_view frameName, Point place, std::function<void()> pressed);

template <class L>
L& addLayer(Scene& scene) {
    auto layer = std::make_shared<L>();
    layer->init();
    return scene.addChild(std::move(layer));
}

/// The back layer of a screen between games.
class BackdropLayer : public Layer {
public:
    BackdropLayer() { setKeysEnabled(true); }
    void onKeyReleased(Key key) override { endOnBack(key); }
};

} // namespace drova::plane

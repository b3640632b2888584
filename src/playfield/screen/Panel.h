#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "frontend/Buttons.h"

namespace drova {

/// Something shown over the play field: the pause menu, a result, a page of help. It starts hidden.
class Panel : public Layer {
public:
    static constexpr int kContentDepth = 2;
    static constexpr int kBadgeDepth = 3;

    Panel();

    /// The picture behind all else, in the middle of the screen.
    Sprite& addGround(std::string_view frameName = "level_layer_bg.png");
    const Sprite& ground() const { return *ground_; }

    /// At the top of the ground.
    Sprite& addTitle(std::string_view frameName);

    /// Hidden, on the upper edge of the ground.
    Sprite& addHighScoreBadge();

    Sprite& addPicture(std::string_view frameName, int z = kContentDepth);
    Label& addLabel(const char* font, std::string_view text, float scale = 1);

    /// A label with the words that the text table has for the key.
    Label& addCaption(const char* font, std::string_view key, float scale = 1);

    MenuItem& addButton(std::shared_ptr<MenuItem> button);
    MenuItem& addButton(std::string_view stem, ButtonHandler handler);

    /// Up to three buttons along the foot of the ground. The right one may be null.
    void addFootButtons(std::shared_ptr<MenuItem> left, std::shared_ptr<MenuItem> middle,
                        std::shared_ptr<MenuItem> right);

    /// Parks the panel below the screen, from where it slides in. While in, it takes every touch.
    void park();
    void slideIn(float seconds);
    void slideOut();
    bool isSlidIn() const { return isSlidIn_; }

    /// Shrinks the panel, ready to pop up.
    void fold();
    void popUp(std::function<void()> whenUp);

    /// Sets a picture aside by the offset, at three times its size, and brings it down along the travel.
    static void stamp(Node& picture, Point offset, Point travel, float scale, std::function<void()> whenDown);
    void showStarExploading(Point position);

private:
    Sprite* ground_ = nullptr;
    Menu* menu_ = nullptr;
    bool isSlidIn_ = false;
};

} // namespace drova

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "engine/scene/Sprite.h"

namespace drova {

/// The names of the game's sheets and fonts, and the sheets that each screen needs.
///
/// Pictures are packaged as WebP. The first launch copies the large ones into the writable folder as PNG,
/// and from then on a copy is preferred for as long as it decodes.
class AssetsHelper {
public:
    static constexpr const char* MENU_PLIST = "menu";
    static constexpr const char* MENU_BG_PLIST = "menu_bg";
    static constexpr const char* MENU_COMMON_PLIST = "menu_common";
    static constexpr const char* WORLDS_PLIST = "worlds";
    static constexpr const char* LEVEL_COMMON_PLIST = "level_common";
    static constexpr const char* LEVEL_COMMON_IMAGE = LEVEL_COMMON_PLIST;
    static constexpr const char* ACHIVEMENT_PLIST = "achivement";
    static constexpr const char* ARCADE_ACHIVEMENT_PLIST = "arcade_achivement";
    static constexpr const char* BUBBLES_PLIST = "bubbles";
    static constexpr const char* BUBBLES_IMAGE = BUBBLES_PLIST;
    static constexpr const char* GAME_COMMON_PLIST = "game_common";
    static constexpr const char* GAME_UI_PLIST = "game_ui";
    static constexpr const char* CLASSIC_PLIST = "classic";
    static constexpr const char* HELP_PLIST = "help";
    static constexpr const char* PRELOAD_PLIST = "preload";
    static constexpr const char* LOADING_IMAGE = "loading";

    static constexpr const char* FONT_TOP_SCORE = "fonts/top_score.fnt";
    static constexpr const char* FONT_SCORE = "fonts/score.fnt";
    static constexpr const char* FONT_COMB = "fonts/comb.fnt";
    static constexpr const char* FONT_DEFAULT = "fonts/default.fnt";
    static constexpr const char* FONT_PAUSE_FONT = FONT_DEFAULT;
    static constexpr const char* FONT_DEFAULT_SMALL = "fonts/default_small.fnt";

    /// The exit hole's frames: their pattern, a comma, their number.
    static constexpr const char* TEXTURE_NAME_GUI_DEFEND_FLAG = "die_%03d.png,11";

    /// The device's language, as init found it at this launch.
    static inline drova::Language Language = drova::Language::English;

    static void init();

    /// The game speaks English on every device.
    static bool isChinese() { return false; }
    static const char* getPauseFont() { return FONT_PAUSE_FONT; }

    /// The one name under which a picture's texture is loaded.
    static std::string getImageFileName(std::string_view name);
    static std::string getGameFileName(std::string_view name) { return getImageFileName(name); }

    static bool isReleasePngExist(std::string_view file);

    /// Writes a picture's PNG copy and logs where. When that fails, or the run draws nothing, an older copy
    /// is removed instead, so that it cannot hide the packaged picture.
    static void convertImage(std::string_view name);
    static void discardCopy(std::string_view name);

    /// Registers a sheet's frames.
    static void addImage(std::string_view name);
    static void addImagePng(std::string_view name);
    static void addImageWebp(std::string_view name);

    static std::shared_ptr<Sprite> getLoadingSprite();

    /// The group that holds the balls of a play field.
    static std::shared_ptr<SpriteBatchNode> getSBN();

    static void loadPreLoadScene();
    static void loadMenuScene();
    static void loadClassicWorldSelectScene();
    static void loadWorldSelectScene();
    static void loadLevelScene();
    static void loadHelpScene();
    static void loadGameScene();
    static void loadAchivementScene();
    static void loadArcadeAchivementScene();
};

} // namespace drova

/*
 * Decides which file each picture is read from and registers the sheets that a screen draws on. A
 * request by bare name is turned into paths, the PNG copy in the writable folder is tried, and the
 * packaged WebP is used if that fails. The frame list comes from the package in both cases. The
 * screen loaders pass their sheet names through this choice, except the one for the preload scene.
 */
#include "services/AssetsHelper.h"

#include <filesystem>
#include <initializer_list>

#include "engine/draw/ImageFile.h"

namespace drova {

namespace {

constexpr int kBallCapacity = 100;

std::string frameListOf(std::string_view name) {
    return "images/" + std::string(name) + ".plist";
}

std::string packagedPictureOf(std::string_view name) {
    return "images/" + std::string(name) + ".webp";
}

// The bare file name, as isReleasePngExist expects it: "menu" gives "menu.png", and the folder is
// added there.
std::string copyNameOf(std::string_view name) {
    return std::string(name) + ".png";
}

std::string copyPathOf(std::string_view name) {
    return files().writablePath() + copyNameOf(name);
}

/// The trial leaves a good copy in the texture cache, where the load that follows finds it.
bool hasGoodCopy(std::string_view name) {
    // The existence test runs first, so a missing copy never reaches the decoder.
    return AssetsHelper::isReleasePngExist(copyNameOf(name)) && textureCache().tryLoad(copyPathOf(name));
}

void addImages(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        AssetsHelper::addImage(name);
    }
}

} // namespace

void AssetsHelper::init() {
    Language = deviceLanguage();
}

std::string AssetsHelper::getImageFileName(std::string_view name) {
    return hasGoodCopy(name) ? copyPathOf(name) : packagedPictureOf(name);
}

bool AssetsHelper::isReleasePngExist(std::string_view file) {
    return !file.empty() && files().exists(files().writablePath() + std::string(file));
}

void AssetsHelper::convertImage(std::string_view name) {
    const std::string copy = copyPathOf(name);
    // A run that does not draw skips the conversion and goes straight to removing the old copy.
    if (isDrawing() && convertToPng(packagedPictureOf(name), copy)) {
        logDebug("writePath:%s", copy.c_str());
    } else {
        discardCopy(name);
    }
}

void AssetsHelper::discardCopy(std::string_view name) {
    // With an error code to fill, remove reports failure there instead of throwing, and a copy
    // that does not exist is no error.
    std::error_code ignored;
    std::filesystem::remove(copyPathOf(name), ignored);
}

void AssetsHelper::addImage(std::string_view name) {
    if (hasGoodCopy(name)) {
        addImagePng(name);
    } else {
        addImageWebp(name);
    }
}

void AssetsHelper::addImagePng(std::string_view name) {
    const std::string copy = copyPathOf(name);
    logDebug("pngFile:%s", copy.c_str());
    frameCache().addSheet(frameListOf(name), copy);
}

void AssetsHelper::addImageWebp(std::string_view name) {
    frameCache().addSheet(frameListOf(name), packagedPictureOf(name));
}

std::shared_ptr<Sprite> AssetsHelper::getLoadingSprite() {
    return Sprite::fromFile(getImageFileName(LOADING_IMAGE));
}

std::shared_ptr<SpriteBatchNode> AssetsHelper::getSBN() {
    return SpriteBatchNode::create(textureCache().load(getImageFileName(BUBBLES_IMAGE)), kBallCapacity);
}

void AssetsHelper::loadPreLoadScene() {
    // Goes directly to the packaged sheet, without looking for a PNG copy.
    addImageWebp(PRELOAD_PLIST);
}

void AssetsHelper::loadMenuScene() {
    addImages({MENU_PLIST, MENU_BG_PLIST, MENU_COMMON_PLIST});
}

void AssetsHelper::loadClassicWorldSelectScene() {
    addImages({MENU_BG_PLIST, CLASSIC_PLIST, LEVEL_COMMON_PLIST});
}

void AssetsHelper::loadWorldSelectScene() {
    addImages({MENU_BG_PLIST, WORLDS_PLIST, LEVEL_COMMON_PLIST});
}

void AssetsHelper::loadLevelScene() {
    addImages({MENU_BG_PLIST, LEVEL_COMMON_PLIST});
}

void AssetsHelper::loadHelpScene() {
    addImage(HELP_PLIST);
}

void AssetsHelper::loadGameScene() {
    addImages({BUBBLES_PLIST, GAME_COMMON_PLIST, GAME_UI_PLIST});
}

void AssetsHelper::loadAchivementScene() {
    addImages({MENU_BG_PLIST, ACHIVEMENT_PLIST});
}

void AssetsHelper::loadArcadeAchivementScene() {
    addImages({MENU_BG_PLIST, ARCADE_ACHIVEMENT_PLIST});
}

} // namespace drova

/*
 * Wraps the engine's settings store in typed reads and writes by key, and builds the named
 * settings on top of them. The named setters write their value and then flush, while code that
 * uses the key setters has to call flush itself once its writes are done.
 */
#include "services/Config.h"

#include "engine/Engine.h"

namespace drova {

namespace {

constexpr const char* kPuzzleLevelKey = "current_level_id";
constexpr const char* kMusicKey = "music_switch";
constexpr const char* kSoundKey = "sound_switch";

} // namespace

int Config::getIntegerForKey(std::string_view key, int fallback) {
    return store().getInteger(key, fallback);
}

void Config::setIntegerForKey(std::string_view key, int value) {
    store().setInteger(key, value);
}

bool Config::getBoolForKey(std::string_view key, bool fallback) {
    return store().getBool(key, fallback);
}

void Config::setBoolForKey(std::string_view key, bool value) {
    store().setBool(key, value);
}

std::string Config::getStringForKey(std::string_view key, std::string_view fallback) {
    return store().getString(key, fallback);
}

void Config::setStringForKey(std::string_view key, std::string_view value) {
    store().setString(key, value);
}

void Config::flush() {
    store().flush();
}

int Config::getCurrentLevel() {
    // With no level stored, play begins at level 1.
    return getIntegerForKey(kPuzzleLevelKey, 1);
}

void Config::setCurrentLevel(int level) {
    setIntegerForKey(kPuzzleLevelKey, level);
    flush();
}

bool Config::isMusicOn() {
    // Music counts as off until a value has been stored, and the sound switch below follows the
    // same rule.
    return getBoolForKey(kMusicKey, false);
}

void Config::setMusic(bool on) {
    setBoolForKey(kMusicKey, on);
    flush();
}

bool Config::isSoundOn() {
    return getBoolForKey(kSoundKey, false);
}

void Config::setSound(bool on) {
    setBoolForKey(kSoundKey, on);
    flush();
}

void Config::toggleSound() {
    // Goes through setSound, so the flipped value is flushed too.
    setSound(!isSoundOn());
}

} // namespace drova

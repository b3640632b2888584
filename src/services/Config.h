#pragma once

#include <string>
#include <string_view>

namespace drova {

/// The settings store by key, and the player's two switches.
///
/// The setters by key leave flushing to their callers; the named ones flush at once.
class Config {
public:
    static int getIntegerForKey(std::string_view key, int fallback);
    static void setIntegerForKey(std::string_view key, int value);
    static bool getBoolForKey(std::string_view key, bool fallback);
    static void setBoolForKey(std::string_view key, bool value);
    static std::string getStringForKey(std::string_view key, std::string_view fallback);
    static void setStringForKey(std::string_view key, std::string_view value);
    static void flush();

    /// The Puzzle level in play.
    static int getCurrentLevel();
    static void setCurrentLevel(int level);

    static bool isMusicOn();
    static void setMusic(bool on);

    static bool isSoundOn();
    static void setSound(bool on);
    static void toggleSound();
};

} // namespace drova

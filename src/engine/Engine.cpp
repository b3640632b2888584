/*
 * Puts plain functions in front of the services of the running shell, and reads the device's
 * language from the environment. Each accessor looks up the current set of services when called.
 * The shell owns that set, so a reference from here must not be kept beyond the shell's life.
 */
#include "engine/Engine.h"

#include <cstdlib>

#include "engine/shell/Services.h"

namespace drova {

Director& director() {
    return Services::current().director;
}

Files& files() {
    return Services::current().files;
}

Store& store() {
    return Services::current().store;
}

Audio& audio() {
    return Services::current().audio;
}

Clock& wallClock() {
    return Services::current().clock;
}

Random& randomSource() {
    return Services::current().random;
}

HostBridge& hostBridge() {
    return Services::current().host;
}

TextureCache& textureCache() {
    return Services::current().textures;
}

FrameCache& frameCache() {
    return Services::current().frames;
}

AnimationCache& animationCache() {
    return Services::current().animations;
}

// The first variable that is set and not empty decides alone. "zh_CN.UTF-8" is cut at the
// underscore to "zh" and gives Chinese; "de_DE" gives Other, without a look at the remaining
// variables. When none is set the answer is English.
Language deviceLanguage() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || *value == '\0') {
            continue;
        }
        const std::string_view locale = value;
        const std::string_view language = locale.substr(0, locale.find_first_of("_.@"));
        if (language == "en" || language == "C" || language == "POSIX") {
            return Language::English;
        }
        return language == "zh" ? Language::Chinese : Language::Other;
    }
    return Language::English;
}

bool isDrawing() {
    return Services::current().renderer.isDrawing();
}

} // namespace drova

// How a Java activity runs the game. It loads libdrova.so, and its class com.quorvane.vesk.MainActivity
// declares those of these methods that it needs, to be called from one thread:
//
//     static native void nativeLaunch(String dataFolder, String assetFolder, int view);
//     static native void nativeRun();                     // the game's own main loop, until it ends
//     static native boolean nativeFrame(double seconds);  // or one frame; false once the game has ended
//     static native void nativeTouch(int phase, float x, float y);
//     static native void nativeKey(int key, boolean down);
//     static native void nativeBackground();
//     static native void nativeForeground();
//     static native void nativeClose();
//
// A view is 0 for a window, 1 for drawing unseen and 2 for no drawing. A touch's phase is 0 down, 1 move,
// 2 up or 3 cancelled, and its place is in design points. A key is a value of drova::Key.

#include <jni.h>

#include <stdexcept>

#include "app/AppDelegate.h"
#include "engine/Engine.h"
#include "engine/Shell.h"
#include "java/JavaHost.h"

namespace drova {
namespace {

enum TouchPhase { kDown = 0, kMove = 1, kUp = 2 };

struct LoadedGame {
    explicit LoadedGame(JavaVM& machine) : host(machine) {}

    AppDelegate delegate;
    JavaHost host;
    std::optional<Shell> shell;
};

LoadedGame* loaded = nullptr;

Shell& shell() {
    if (!loaded->shell) {
        throw std::logic_error("The game has not been launched.");
    }
    return *loaded->shell;
}

/// A C++ exception must not cross into Java; it arrives there as an IllegalStateException.
void guarded(JNIEnv* java, const auto& work) {
    try {
        work();
    } catch (const std::exception& error) {
        java->ExceptionClear();
        java->ThrowNew(java->FindClass("java/lang/IllegalStateException"), error.what());
    }
}

// By way of UTF-16, because the "UTF" of JNI spells some characters otherwise than the file system does.
std::filesystem::path folderOf(JNIEnv* java, jstring name) {
    if (!name) {
        throw std::invalid_argument("A folder is null.");
    }
    std::vector<jchar> units(static_cast<std::size_t>(java->GetStringLength(name)));
    java->GetStringRegion(name, 0, static_cast<jsize>(units.size()), units.data());
    return std::u16string(units.begin(), units.end());
}

View viewOf(jint number) {
    if (number < static_cast<jint>(View::Window) || number > static_cast<jint>(View::None)) {
        throw std::invalid_argument("There is no such view.");
    }
    return static_cast<View>(number);
}

} // namespace

extern "C" {

JNIEXPORT jint JNI_OnLoad(JavaVM* machine, void*) {
    // Made after the library's other statics, so that a game left running at exit closes before they go.
    static LoadedGame game(*machine);
    loaded = &game;
    return JNI_VERSION_1_6;
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeLaunch(JNIEnv* java, jclass, jstring dataFolder,
                                                                jstring assetFolder, jint view) {
    guarded(java, [&] {
        const ShellOptions options{
            .dataFolder = folderOf(java, dataFolder),
            .assetFolders = {folderOf(java, assetFolder)},
            .view = viewOf(view),
        };
        loaded->shell.emplace(options, loaded->delegate, loaded->host);
    });
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeRun(JNIEnv* java, jclass) {
    guarded(java, [] { shell().run(); });
}

JNIEXPORT jboolean Java_com_quorvane_vesk_MainActivity_nativeFrame(JNIEnv* java, jclass, jdouble seconds) {
    bool goesOn = false;
    guarded(java, [&] {
        shell().runFrame(seconds);
        goesOn = !director().hasEnded();
    });
    return goesOn;
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeTouch(JNIEnv* java, jclass, jint phase, jfloat x,
                                                               jfloat y) {
    guarded(java, [&] {
        switch (phase) {
            case kDown: return director().touchDown({x, y});
            case kMove: return director().touchMove({x, y});
            case kUp: return director().touchUp({x, y});
            default: return director().cancelTouch();
        }
    });
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeKey(JNIEnv* java, jclass, jint key, jboolean down) {
    guarded(java, [&] { down ? director().keyDown(Key{key}) : director().keyUp(Key{key}); });
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeBackground(JNIEnv* java, jclass) {
    guarded(java, [] { shell().enterBackground(); });
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeForeground(JNIEnv* java, jclass) {
    guarded(java, [] { shell().enterForeground(); });
}

JNIEXPORT void Java_com_quorvane_vesk_MainActivity_nativeClose(JNIEnv* java, jclass) {
    guarded(java, [] { loaded->shell.reset(); });
}

} // extern "C"

} // namespace drova

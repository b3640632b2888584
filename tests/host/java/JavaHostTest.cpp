/*
 * Runs the native game inside a real Java virtual machine and checks what passes between the two
 * in both directions. The fixture calls static methods of the Java activity to load the library,
 * step frames, send taps and keys, and name a method that shall throw. What the game calls in
 * return is recorded on the Java side, and takeCalls fetches that record as one line of text.
 * Create comes before any frames, and frames come before a button can be found.
 */
#include <gtest/gtest.h>
#include <jni.h>

#include "desktop/Folders.h"
#include "drive/NodeQuery.h"
#include "drive/TemporaryFolder.h"
#include "engine/Engine.h"
#include "services/GameCenterUtils.h"
#include "services/GameConfig.h"
#include "services/GamePlatform.h"
#include "services/PlatformUtils.h"

// The virtual machine uses these signals itself, and never frees what it holds.
extern "C" const char* __asan_default_options() {
    return "handle_segv=0:detect_leaks=0";
}

namespace drova {
namespace {

constexpr const char* kActivity = "com/quorvane/vesk/MainActivity";

/// A process can start only one. It checks every use of JNI, and aborts on a wrong one.
JNIEnv* startMachine() {
    // JavaVMOption holds bare char pointers, so both strings must stay alive until
    // JNI_CreateJavaVM has returned.
    std::string classPath = "-Djava.class.path=" DROVA_ACTIVITY;
    std::string check = "-Xcheck:jni";
    std::array options{JavaVMOption{classPath.data(), nullptr}, JavaVMOption{check.data(), nullptr}};
    JavaVMInitArgs arguments{JNI_VERSION_1_6, options.size(), options.data(), JNI_FALSE};
    JavaVM* machine = nullptr;
    void* environment = nullptr;
    if (JNI_CreateJavaVM(&machine, &environment, &arguments) != JNI_OK) {
        throw std::runtime_error("The Java virtual machine did not start.");
    }
    return static_cast<JNIEnv*>(environment);
}

/// The game, loaded and run by an activity in a real Java virtual machine.
class JavaActivity : public testing::Test {
protected:
    // The next test in this process meets the same loaded class, so the game is closed and the
    // record emptied here. Calls left over would turn up in that test's first takeCalls.
    void TearDown() override {
        tell("nativeClose", "()V");
        tell("failIn", "(Ljava/lang/String;)V", text(""));
        takeCalls();
    }

    void create() {
        tell("onCreate", "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", text(DROVA_LIBRARY),
             text(data.path()), text(packagedFolder()));
    }

    // The arguments pass through C varargs, where a float widens to double and a boolean to int,
    // which is how JNI reads F and Z.
    void tell(const char* method, const char* signature, auto... arguments) {
        java.CallStaticVoidMethod(activity, java.GetStaticMethodID(activity, method, signature),
                                  arguments...);
        expectNoException();
    }

    void runSeconds(int seconds) { tell("runFrames", "(I)V", seconds * 60); }

    std::vector<Node*> find(NodeMatcher matcher) {
        return findAllIn(*director().getRunningScene(), shown(std::move(matcher)));
    }

    void tapButton(std::string_view image) {
        // A button that is not on the scene makes at(0) throw, which fails the test before any tap
        // is sent.
        const Point place = screenCentre(*find(byImage(image)).at(0));
        tell("tap", "(FF)V", place.x, place.y);
    }

    std::string takeCalls() {
        jmethodID method = java.GetStaticMethodID(activity, "takeCalls", "()Ljava/lang/String;");
        auto* calls = static_cast<jstring>(java.CallStaticObjectMethod(activity, method));
        expectNoException();
        // The length counts UTF-16 units while the copy writes bytes. The two agree as long as the
        // recorded calls are plain ASCII.
        std::string taken(static_cast<std::size_t>(java.GetStringLength(calls)), '\0');
        java.GetStringUTFRegion(calls, 0, static_cast<jsize>(taken.size()), taken.data());
        return taken;
    }

    void expectNoException() {
        EXPECT_FALSE(java.ExceptionCheck());
        // Describing a pending exception also clears it, so the JNI calls that follow are allowed
        // again.
        java.ExceptionDescribe();
    }

    jstring text(const std::string& utf8) { return java.NewStringUTF(utf8.c_str()); }

    static JNIEnv& environment() {
        static JNIEnv* started = startMachine();
        return *started;
    }

    // The activity is looked up through this reference, so it must be declared first.
    JNIEnv& java = environment();
    jclass activity = java.FindClass(kActivity);
    TemporaryFolder data;
};

TEST_F(JavaActivity, AllEightMethodsArriveWithTheirArgumentsInOrder) {
    create();
    runSeconds(3);
    EXPECT_EQ(takeCalls(), "getPlatformVersion(0)");
    EXPECT_EQ(GameConfig::getPlatformVersion(), 41);

    // The 1234 set here comes back as the second argument of the third submitScore.
    GameConfig::setArcadeBestScore(1234, 11);
    tapButton("achievement_normal.png");
    runSeconds(2);
    tapButton("leaderboard_normal.png");
    EXPECT_EQ(takeCalls(), "submitScore(1,0) submitScore(2,0) submitScore(3,1234) openLeaderboard()");
    tapButton("achievements_normal.png");
    EXPECT_EQ(takeCalls(), "unlockAchievement(13) unlockAchievement(14) openAchievement()");

    GameCenterUtils::doMoreGames();
    GamePlatform& platform = GamePlatform::sharedInstance();
    platform.addPlayTimes(GAME_MODE_CLASSIC);
    platform.addPlayTimes(GAME_MODE_CLASSIC);
    platform.showSpotAD();
    platform.rateMe();
    EXPECT_EQ(takeCalls(), "doMoreGames() showSpotAd() rateMe()");
}

TEST_F(JavaActivity, AMissingOrThrowingMethodIsSkippedWithNoExceptionLeftPending) {
    tell("failIn", "(Ljava/lang/String;)V", text("getPlatformVersion"));
    create();
    EXPECT_EQ(PlatformUtils::getPlatformVersion(), -1);

    // The class, the method name and the return type are wrong in turn. A failed lookup leaves a
    // Java exception pending, which the bridge must clear before it returns nullopt.
    for (const HostMethod& absent :
         {HostMethod{"no/such/Activity", "rateMe", "()V"}, HostMethod{kActivity, "noSuchMethod", "()V"},
          HostMethod{kActivity, "rateMe", "()I"}}) {
        EXPECT_EQ(hostBridge().call(absent, {}), std::nullopt);
        expectNoException();
    }

    // Submissions that throw must not keep the leaderboard from opening, and they leave no entry
    // in the record.
    tell("failIn", "(Ljava/lang/String;)V", text("submitScore"));
    GameCenterUtils::openLeaderboard();
    expectNoException();
    EXPECT_EQ(takeCalls(), "openLeaderboard()");
}

TEST_F(JavaActivity, TheGameStandsStillInTheBackgroundAndHearsTheBackKey) {
    create();
    tell("nativeBackground", "()V");
    runSeconds(3);
    // Three seconds of frames in the background have not even started the first scene.
    EXPECT_EQ(director().getRunningScene(), nullptr);

    tell("nativeForeground", "()V");
    runSeconds(3);
    for (const int down : {JNI_TRUE, JNI_FALSE}) {
        tell("nativeKey", "(IZ)V", static_cast<int>(Key::Back), down);
    }
    runSeconds(1);
    tapButton("yes_normal.png");
    EXPECT_TRUE(director().hasEnded());
}

} // namespace
} // namespace drova

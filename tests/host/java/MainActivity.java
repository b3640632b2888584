package com.quorvane.vesk;

/** A host activity that writes down what the game asks of it. */
public final class MainActivity {
    private static final int UNDRAWN = 2;
    private static final int TOUCH_DOWN = 0;
    private static final int TOUCH_UP = 2;

    private static final StringBuilder calls = new StringBuilder();
    private static String failing = "";

    // What the test asks

    static void onCreate(String library, String dataFolder, String assetFolder) {
        System.load(library);
        nativeLaunch(dataFolder, assetFolder, UNDRAWN);
    }

    static void runFrames(int count) {
        for (int i = 0; i < count; i++) {
            nativeFrame(1.0 / 60);
        }
    }

    static void tap(float x, float y) {
        nativeTouch(TOUCH_DOWN, x, y);
        nativeTouch(TOUCH_UP, x, y);
    }

    static void failIn(String method) {
        failing = method;
    }

    static String takeCalls() {
        String taken = calls.toString().trim();
        calls.setLength(0);
        return taken;
    }

    // What the game asks

    public static int getPlatformVersion(int kind) {
        note("getPlatformVersion", "" + kind);
        return 41;
    }

    public static void submitScore(int board, int score) {
        note("submitScore", board + "," + score);
    }

    public static void unlockAchievement(int id) {
        note("unlockAchievement", "" + id);
    }

    public static void openLeaderboard() {
        note("openLeaderboard", "");
    }

    public static void openAchievement() {
        note("openAchievement", "");
    }

    public static void doMoreGames() {
        note("doMoreGames", "");
    }

    public static void showSpotAd() {
        note("showSpotAd", "");
    }

    public static void rateMe() {
        note("rateMe", "");
    }

    private static void note(String method, String arguments) {
        if (method.equals(failing)) {
            throw new UnsupportedOperationException(method);
        }
        calls.append(method).append('(').append(arguments).append(") ");
    }

    static native void nativeLaunch(String dataFolder, String assetFolder, int view);
    static native boolean nativeFrame(double seconds);
    static native void nativeTouch(int phase, float x, float y);
    static native void nativeKey(int key, boolean down);
    static native void nativeBackground();
    static native void nativeForeground();
    static native void nativeClose();
}

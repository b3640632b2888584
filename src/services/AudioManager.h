#pragma once

namespace drova {

enum MusicTypes : int {
    MUSIC_TYPE_MENU = 1001,
    MUSIC_TYPE_GAME = 1003,
};

/// The game's sounds and music, each heard only while its switch is on.
class AudioManager {
public:
    /// Preloads everything, so that no sound waits for its file during play.
    static void init();
    static void end();

    static void playButton();
    static void playShoot();
    static void playBomb();
    static void playPropStop();
    static void playPropBack();
    static void playWin();
    static void playLose();
    static void playStar();
    static void playCollision();
    static void playRolling();
    static void playComb0();
    static void playComb1();
    static void playComb2();
    static void playComb3();
    static void playComb4();

    /// Loops until the sounds are stopped.
    static void playPathPoint();

    static void stopSounds();

    /// Paused music resumes and playing music goes on, whichever track it is. A screen that wants its own
    /// track stops the music first.
    static void playMenuMusic();
    static void playGameMusic();

    static void pauseMusic();
    static void stopMusic();
    static void setMusicType(int type);
};

} // namespace drova

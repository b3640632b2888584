#pragma once

namespace drova {

/// The game's sizes, speeds and places on the screen.
///
/// The engine scales one design area to any screen, so the window always measures 640 x 1136 points and
/// everything that follows from it is known when the game is compiled.
class Layout {
public:
    /// The area in which level and path files give their places.
    static constexpr int kDesignWidth = 640;
    static constexpr int kDesignHeight = 1136;

    /// Binds the layout to the window at launch. One of another size is an error, and is logged as one.
    static void init(float width, float height);

    static constexpr float toLocalXPix(float x) { return float{WIDTH} * x / kDesignWidth; }
    static constexpr float toLocalYPix(float y) { return float{HEIGHT} * y / kDesignHeight; }
    static constexpr float toLocalYPixPath(float y) { return toLocalYPix(y); }

    // The window
    static constexpr int WIDTH = kDesignWidth;
    static constexpr int HEIGHT = kDesignHeight;
    static constexpr int HALF_WIDTH = WIDTH / 2;
    static constexpr int HALF_HEIGHT = HEIGHT / 2;

    // Play
    static constexpr int BALL_RADIUS = 24;         ///< Path points between the centres of two touching balls.
    static constexpr int BALL_DISTANCE = 45;       ///< The current ball, ahead of the gun's centre.
    static constexpr int NEXT_BALL_DISTANCE = -23; ///< The next ball, behind it.
    static constexpr int ROLL_IN_SPEED = 8;        ///< Path points a frame.
    static constexpr int ROLL_OUT_SPEED = 8;       ///< Path points a frame.
    static constexpr float BUBBLE_VELOCITY = float{HEIGHT} * float{HEIGHT} / kDesignHeight / 0.75f;
    static constexpr float ANIMATION_INTERVAL_MIN = 0.05f; ///< The longest step of a flight, in seconds.
    static constexpr float SCORE_VELOCITY = 400.0f;        ///< A score flying to the HUD, in points a second.
    static constexpr int MOVE_DELTA = 5;
    static constexpr int SECOND_LEVEL_MOVE_DELTA = 3;

    // The Classic HUD
    static constexpr int FIRST_GOAL_STAR_BLACK_X = 308;
    static constexpr int FIRST_GOAL_STAR_BLACK_Y = 57;
    static constexpr int SECOND_GOAL_STAR_BLACK_X = 335;
    static constexpr int SECOND_GOAL_STAR_BLACK_Y = 72;
    static constexpr int THIRD_GOAL_STAR_BLACK_X = 361;
    static constexpr int THIRD_GOAL_STAR_BLACK_Y = 57;
    static constexpr int GOAL_GAME_BOTTOM_LEVELX = 43;
    static constexpr int GOAL_GAME_BOTTOM_LEVELY = 32;
    static constexpr int GOAL_LABEL_FIRST_X = 262;
    static constexpr int GOAL_LABEL_SECOND_X = 335;
    static constexpr int GOAL_LABEL_THIRD_X = 415;
    static constexpr int GOAL_LABEL_FOUR_X = 499;
    static constexpr int GOAL_LABEL_FIRST_Y = 41;
    static constexpr int GOAL_LABEL_SECOND_Y = 41;
    static constexpr int GOAL_LABEL_THIRD_Y = 41;
    static constexpr int GOAL_LABEL_FOUR_Y = 41;
    static constexpr int GOAL_PLAY_FIRST_X = 261;
    static constexpr int GOAL_PLAY_SECOND_X = 334;
    static constexpr int GOAL_PLAY_THIRD_X = 415;
    static constexpr int GOAL_PLAY_FOUR_X = 501;
    static constexpr int GOAL_PLAY_FIRST_Y = 20;
    static constexpr int GOAL_PLAY_SECOND_Y = 20;
    static constexpr int GOAL_PLAY_THIRD_Y = 20;
    static constexpr int GOAL_PLAY_FOUR_Y = 20;

    // The Puzzle and Arcade HUDs
    static constexpr int FIRST_STAR_BLACK_X = HALF_WIDTH - 65;
    static constexpr int SECOND_STAR_BLACK_X = HALF_WIDTH;
    static constexpr int THIRD_STAR_BLACK_X = HALF_WIDTH + 65;
    static constexpr int SECOND_STAR_BLACK_Y = 80;
    static constexpr int TOP_SCORE_X = WIDTH - 95;
    static constexpr int TOP_LEVEL_X = 30;
    static constexpr float TOP_LEVEL_Y = 40.0f;
    static constexpr int PROGRESS_BAR_X = HALF_WIDTH;
    static constexpr int PROGRESS_BAR_Y = 38;
    static constexpr int DOUBLE_Y = 100;

    // The panels of a game screen
    static constexpr int NEW_HIGH_SCORE = -25;
    static constexpr int LAYER_PAUSE_WORD_GAP = 38;
    static constexpr float FONT_PAUSE_SCALE = 0.9f;
    static constexpr int PAUSE_PUZZLE_LEVEL_GAP = 30;
    static constexpr int LEVEL_LAYER_BG_X = HALF_WIDTH;
    static constexpr int LEVEL_LAYER_BG_Y = HALF_HEIGHT;
    static constexpr int LEVEL_LAYER_TOP_GAP = 50;
    static constexpr int LEVEL_LAYER_BOTTOM_GAP = 30;
    static constexpr int LEVEL_LAYER_LEFT_GAP = 40;
    static constexpr int LEVEL_LAYER_RIGHT_GAP = 40;
    static constexpr int LEVEL_LAYER_ITEM_GAP = 40;
    static constexpr int LEVEL_CLEARD_MID_STAR_X = HALF_WIDTH;
    static constexpr int LEVEL_CLEARD_MID_STAR_Y = HALF_HEIGHT + 30;
    static constexpr int LEVEL_CLEARD_STAR_OFFSET = 50;
    static constexpr int LEVEL_CLEARD_STAR_GAP = 30;

    // The main menu
    static constexpr int MENU_LOGO_X = HALF_WIDTH;
    static constexpr int MENU_LOGO_Y = HALF_HEIGHT + 240;
    static constexpr int MENU_BUTTON_TOP_X = HALF_WIDTH;
    static constexpr int MENU_BUTTON_TOP_Y = HALF_HEIGHT + 45;
    static constexpr int MENU_SOUND_X = 100;
    static constexpr int MENU_SOUND_Y = HALF_HEIGHT - 400;
    static constexpr int MENU_RANK_X = 540;
    static constexpr int MENU_RANK_Y = HALF_HEIGHT - 400;
    static constexpr int EXIT_LAYER_TOP_GAP = 20;
    static constexpr int EXIT_LAYER_BOTTOM_GAP = 30;
    static constexpr int EXIT_LAYER_LEFT_GAP = 30;
    static constexpr int EXIT_LAYER_RIGHT_GAP = 30;
    static constexpr int SHAKE_MIN = 20;
    static constexpr int SHAKE_MAX = 50;

    // The statistics screen
    static constexpr int ACHIVEMENT_LAYER_TOP_GAP = 2;
    static constexpr int ACHIVEMENT_LAYER_ITEM_GAP = 20;
    static constexpr int ACHIVEMENT_LAYER_LEFT_GAP = 110;
    static constexpr int ACHIVEMENT_LAYER_RIGHT_GAP = 110;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_BOTTOM_GAP = 116;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_LEFT_GAP = 50;
    static constexpr int ACHIVEMENT_LAYER_MENUITEM_RIGHT_GAP = 50;
    static constexpr int BACK_GRADE_X = 54;
    static constexpr int BACK_GRADE_Y = HALF_HEIGHT + 20;

    // The season, level and records screens
    static constexpr int BACK_LEVEL_X = HALF_WIDTH;
    static constexpr int BACK_LEVEL_Y = HALF_HEIGHT - 320;
    static constexpr int TOTAL_STAR_X = HALF_WIDTH;
    static constexpr int TOTAL_STAR_Y = HEIGHT - 160;
    static constexpr int TOTAL_STAR_GAP = 30;
    static constexpr int WORLD_STAR_GAP = 40;
    static constexpr int PAGE_DOT_Y = 160;
    static constexpr int PAGE_DOT_GAP = 40;
    static constexpr int WORLD_GESTURE_LENGTH = 60;    ///< A touch that travels further is a swipe.
    static constexpr int WORLD_CLICK_MOVE_LENGTH = 20; ///< A touch that travels no further is a tap.
    static constexpr int WORLD_PIC_WIDTH = 700;        ///< From one season page to the next.
    static constexpr int LEVEL_BLOCK_SIZE = 110;
    static constexpr int LEVEL_MAX_COL = 5;
    static constexpr int LEVEL_MAX_ROW_POS = 4;
    static constexpr int LEVEL_MIN_X = (WIDTH - LEVEL_MAX_COL * LEVEL_BLOCK_SIZE) / 2 + LEVEL_BLOCK_SIZE / 2;
    static constexpr int LEVEL_MAX_Y = HEIGHT * 800 / kDesignHeight;
};

} // namespace drova

#pragma once

namespace drova {

/// What a ball is. The numbers are those of the level files and of a saved run.
enum BubbleTypes : int {
    BUBBLE_TYPE_NONE = 0,
    BUBBLE_TYPE_A = 1,
    BUBBLE_TYPE_B = 2,
    BUBBLE_TYPE_C = 3,
    BUBBLE_TYPE_D = 4,
    BUBBLE_TYPE_E = 5,
    BUBBLE_TYPE_F = 6,
    BUBBLE_TYPE_G = 7,
    BUBBLE_TYPE_LASER = 8,
    BUBBLE_TYPE_ARROW = 9,
};

/// What a ball does when it is cleared.
enum BubbleSkills : int {
    BUBBLE_SKILL_NONE = 0,
    BUBBLE_SKILL_BACK = 1,
    BUBBLE_SKILL_BOMB = 2,
    BUBBLE_SKILL_STOP = 3,
    BUBBLE_SKILL_SLOW = 4,
    BUBBLE_SKILL_LASER = 5,
    BUBBLE_SKILL_COLOR = 6,
    BUBBLE_SKILL_ARROW = 7,
};

constexpr int kColourCount = BUBBLE_TYPE_G;

constexpr bool isColour(int type) {
    return type >= BUBBLE_TYPE_A && type <= BUBBLE_TYPE_G;
}

/// The letter, a to g, that a colour's pictures begin with; '?' for what is not a colour.
constexpr char colourLetter(int type) {
    return isColour(type) ? static_cast<char>('a' + (type - BUBBLE_TYPE_A)) : '?';
}

} // namespace drova

#pragma once

#include <json/json.h>

#include "playfield/screen/GameScreen.h"
#include "support/GameTest.h"

namespace drova {

/// A game screen on a level made for looking at one rule at a time.
///
/// Its two paths run straight to the right and far off the screen, one above the gun and one below. Unless a
/// test changes the level, the chains stand still, all seven colours come, and the level cannot be won.
/// Chains are written from the rear as letters, with a dot for a gap of one ball.
class FieldTest : public GameTest {
protected:
    static constexpr int kLevel = 5;
    static constexpr int kUpperY = 800;
    static constexpr int kLowerY = 200;
    static constexpr Point kGunPlace{320, 500};
    static constexpr int kRearIndex = 60;

    explicit FieldTest(GameModes mode);

    /// What start() writes; a test may change them first.
    Json::Value level;
    std::vector<int> pathWidths{3000, 3000}; ///< In points, from the left edge of the screen.

    /// Puts the level in place of the packaged one, for a test that finds its own way to it.
    void writeLevel() const;

    /// Opens the level, which then rolls in.
    void start();

    /// Opens the level and waits out the roll-in. The first path is then empty; a second holds one g ball.
    void startEmpty();

    GameModes mode() const { return mode_; }
    GameScreen& screen() const;
    GameLayer& field() const { return screen().gameLayer(); }
    Track& track(int number = 1) const { return *field().board().find(number); }

    /// Replaces a chain, starting the level first if need be.
    void layChain(std::string_view letters, int rearIndex = kRearIndex, int number = 1);
    void giveSkill(int index, BubbleSkills skill) const { track().ball(index).setSkill(skill); }
    std::string chain(int number = 1) const;
    std::vector<int> pathIndexes(int number = 1) const;

    /// Fires from straight below, so that the shot lands just ahead of that ball of the first chain.
    void shootAt(int index, char colour);

    /// Fires the given ball, or else the one in the gun, straight up from this x.
    void shootUpFrom(float x, std::optional<BubbleTypes> type = std::nullopt);

    /// Until nothing flies, slides, is pulled or recoils, and the gun is ready.
    void runUntilStill();

    /// Clears a run of three that leaves nothing to attract, as one step of a combo.
    void clearOneRun();

    bool wasPlayed(std::string_view sound) const;

private:
    bool isStill() const;

    GameModes mode_;
    bool isStarted_ = false;
};

struct ClassicField : FieldTest {
    ClassicField() : FieldTest(GAME_MODE_CLASSIC) {}
};

struct PuzzleField : FieldTest {
    PuzzleField() : FieldTest(GAME_MODE_PUZZLE) {}
};

struct ArcadeField : FieldTest {
    ArcadeField() : FieldTest(GAME_MODE_ARCADE) {}
};

/// For TEST_P: a rule of all three modes. Derive from it, and name the suite with FOR_EVERY_MODE.
struct EveryModeTest : FieldTest, testing::WithParamInterface<GameModes> {
    EveryModeTest() : FieldTest(GetParam()) {}

    int entryIndex() const { return byMode(0, 0, kSpacing); }

    /// The value that this mode has for a number in which the modes differ.
    template <class T>
    T byMode(T classic, T puzzle, T arcade) const {
        return mode() == GAME_MODE_CLASSIC ? classic : mode() == GAME_MODE_PUZZLE ? puzzle : arcade;
    }
};

/// "classic", "puzzle" or "arcade".
std::string modeName(GameModes mode);

#define FOR_EVERY_MODE(Suite)                                                                        \
    INSTANTIATE_TEST_SUITE_P(, Suite,                                                                \
                             testing::Values(GAME_MODE_CLASSIC, GAME_MODE_PUZZLE, GAME_MODE_ARCADE), \
                             [](const auto& each) { return modeName(each.param); })

} // namespace drova

#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace drova::pack {

enum class Mode { Classic, Puzzle, Arcade };

inline constexpr std::array kModes{Mode::Classic, Mode::Puzzle, Mode::Arcade};

// "classic", "puzzle" or "arcade": the name of the mode's table, and of its folder of level files.
std::string nameOf(Mode mode);

// The numbers are those of the level files. Skill 6 has no picture, so it has no name here either.
enum class Skill { Back = 1, Bomb = 2, Stop = 3, Slow = 4, Laser = 5, Arrow = 7 };

struct SkillOdds {
    Skill skill = Skill::Back;
    int percent = 0;
};

struct Goal {
    enum class Kind { Colour, Link, Combo };

    Kind kind = Kind::Colour;
    int type = 0; // The colour, 1 to 7, or the length of the link.
    int amount = 0;
};

// One level. A number that the level does not use is 0, and "-" in the table.
struct LevelRow {
    int level = 0;
    std::string map;
    std::string ground;
    std::vector<int> colours; // 1 to 7, all equally likely.
    std::vector<SkillOdds> skills;
    std::vector<Goal> goals;
    int speed = 0; // Milliseconds a tick, so less is faster.
    int target = 0;
    int maxTime = 0;
    int maxShots = 0;
    int normalTime = 0;
    std::optional<std::int64_t> seed; // A game that is known to be won; not packed.

    std::vector<std::string> linesAbove; // Remarks and blank lines, kept for writing the table back.
    std::string remark;
};

// All the levels of one mode, as content/levels/ holds them: a heading, then one row to a level.
// Reading and writing keep the designer's remarks, so a program can change numbers in a table that is
// also edited by hand.
struct LevelTable {
    Mode mode = Mode::Classic;
    std::vector<std::string> preamble;
    std::vector<LevelRow> rows;
    std::vector<std::string> closing;
};

// Throws SourceError when the text makes no sense. Whether the levels are good ones is for LevelRules.
LevelTable parseLevelTable(Mode mode, const std::filesystem::path& file, const std::string& text);

// The table as text, with its columns lined up.
std::string formatLevelTable(const LevelTable& table);

} // namespace drova::pack

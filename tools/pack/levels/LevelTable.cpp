/*
 * Turns the text of a level table into rows and writes rows back as aligned text. parseLevelTable
 * wants the heading before any row and gives each later line with words to parseRow;
 * formatLevelTable goes the other way through cellsOf. Lines without words are kept beside what
 * they precede, so a rewrite does not lose them. The order of the columns is fixed in kHeading,
 * parseRow and cellsOf, which must change together.
 */
#include "pack/levels/LevelTable.h"

#include <algorithm>
#include <map>
#include <sstream>
#include <utility>

#include "pack/levels/SourceLine.h"

namespace drova::pack {
namespace {

using Cells = std::vector<std::string>;

const std::string kHeading = "level map ground colours skills goals speed target time shots normal seed";
const std::string kNothing = "-";
const std::string kColourLetters = "abcdefg";
const std::string kLink = "link";
const std::string kCombo = "combo";
const std::map<Skill, std::string> kSkillNames{
    {Skill::Back, "back"}, {Skill::Bomb, "bomb"},   {Skill::Stop, "stop"},
    {Skill::Slow, "slow"}, {Skill::Laser, "laser"}, {Skill::Arrow, "arrow"},
};

// Split by the same function as the table itself, so the two can be compared word by word whatever
// the spacing.
Cells headingCells() {
    return splitLines({}, kHeading).front().words;
}

int parseColour(const SourceLine& line, const std::string& letter) {
    const std::size_t index = kColourLetters.find(letter);
    // The length test matters because find would also accept "bc", or empty text. Colours count
    // from 1, so "c" at index 2 becomes 3.
    if (letter.size() != 1 || index == std::string::npos) {
        line.refuse("\"" + letter + "\" is not one of the colours a to g");
    }
    return static_cast<int>(index) + 1;
}

// "bomb:4,slow:3"
std::vector<std::pair<std::string, int>> parseAmounts(const SourceLine& line, const std::string& cell) {
    std::vector<std::pair<std::string, int>> amounts;
    // A lone dash becomes empty text, so the loop never starts and the list stays empty.
    std::istringstream items(cell == kNothing ? "" : cell);
    for (std::string item; std::getline(items, item, ',');) {
        const std::size_t colon = item.find(':');
        if (colon == std::string::npos) {
            line.refuse("expected NAME:NUMBER, not \"" + item + "\"");
        }
        amounts.emplace_back(item.substr(0, colon), line.toNumber(item.substr(colon + 1)));
    }
    return amounts;
}

Skill parseSkill(const SourceLine& line, const std::string& name) {
    // The map is keyed by skill, so a name has to be searched for among its values. cellsOf uses
    // the same map in the other direction.
    const auto known = std::ranges::find(kSkillNames, name, &std::pair<const Skill, std::string>::second);
    if (known == kSkillNames.end()) {
        line.refuse("there is no skill called \"" + name + "\"");
    }
    return known->first;
}

Goal parseGoal(const SourceLine& line, const std::string& name, int amount) {
    // The fixed words are tried first, and whatever is left must be a colour letter. "link3" gives
    // a link of type 3; whether that length is allowed is for the level rules to say.
    if (name == kCombo) {
        return {Goal::Kind::Combo, 0, amount};
    }
    if (name.starts_with(kLink)) {
        return {Goal::Kind::Link, line.toNumber(name.substr(kLink.size())), amount};
    }
    return {Goal::Kind::Colour, parseColour(line, name), amount};
}

LevelRow parseRow(const SourceLine& line) {
    line.expect(kHeading);
    // The walk takes twelve cells and never looks for the end, so the line must have as many words
    // as the heading. Each cell has to be used before the next step, in column order.
    auto cell = line.words.begin();
    LevelRow row{.remark = line.remark};
    row.level = line.toNumber(*cell++);
    row.map = *cell++;
    row.ground = *cell++;
    for (const char letter : *cell++) {
        row.colours.push_back(parseColour(line, {letter}));
    }
    for (const auto& [name, percent] : parseAmounts(line, *cell++)) {
        row.skills.push_back({parseSkill(line, name), percent});
    }
    for (const auto& [name, amount] : parseAmounts(line, *cell++)) {
        row.goals.push_back(parseGoal(line, name, amount));
    }
    // The order is that of the columns, speed to normal. A dash is stored as 0.
    for (int* number : {&row.speed, &row.target, &row.maxTime, &row.maxShots, &row.normalTime}) {
        *number = *cell == kNothing ? 0 : line.toNumber(*cell);
        ++cell;
    }
    // The seed stays unset for a dash, so a seed of 0 differs from none.
    if (*cell != kNothing) {
        row.seed = line.toNumber<std::int64_t>(*cell);
    }
    return row;
}

std::string colourName(int colour) {
    return kColourLetters.substr(colour - 1, 1);
}

// The reverse of parseGoal: what it returns must parse back to the same kind and type.
std::string goalName(const Goal& goal) {
    if (goal.kind == Goal::Kind::Colour) {
        return colourName(goal.type);
    }
    return goal.kind == Goal::Kind::Link ? kLink + std::to_string(goal.type) : kCombo;
}

void appendAmount(std::string& cell, const std::string& name, int amount) {
    cell += (cell.empty() ? "" : ",") + name + ":" + std::to_string(amount);
}

Cells cellsOf(const LevelRow& row) {
    std::string colours;
    for (const int colour : row.colours) {
        colours += colourName(colour);
    }
    std::string skills;
    for (const SkillOdds& odds : row.skills) {
        appendAmount(skills, kSkillNames.at(odds.skill), odds.percent);
    }
    std::string goals;
    for (const Goal& goal : row.goals) {
        appendAmount(goals, goalName(goal), goal.amount);
    }
    Cells cells{std::to_string(row.level), row.map, row.ground, colours, skills, goals};
    for (const int number : {row.speed, row.target, row.maxTime, row.maxShots, row.normalTime}) {
        // A 0 is written as a dash, which parseRow reads as 0 again.
        cells.push_back(number == 0 ? kNothing : std::to_string(number));
    }
    cells.push_back(row.seed ? std::to_string(*row.seed) : kNothing);
    // Replaces whole cells that are empty, such as a level without skills. An empty cell would
    // vanish between the spaces, and the words after it would move one column to the left.
    std::ranges::replace(cells, std::string(), kNothing);
    return cells;
}

std::vector<std::size_t> columnWidths(const LevelTable& table) {
    std::vector<std::size_t> widths;
    // Starts from the titles, so that a column is never narrower than its heading.
    for (const std::string& title : headingCells()) {
        widths.push_back(title.size());
    }
    for (const LevelRow& row : table.rows) {
        const Cells cells = cellsOf(row);
        for (std::size_t column = 0; column < cells.size(); ++column) {
            widths[column] = std::max(widths[column], cells[column].size());
        }
    }
    return widths;
}

std::string formatLine(const Cells& cells, const std::vector<std::size_t>& widths,
                       const std::string& remark) {
    constexpr std::size_t kGutter = 2;
    std::string line;
    for (std::size_t column = 0; column < cells.size(); ++column) {
        // The widths must come from these same cells, or the unsigned subtraction could wrap. In a
        // column of width 5, the cell "12" gets 5 - 2 + 2 = 5 spaces.
        line += cells[column] + std::string(widths[column] - cells[column].size() + kGutter, ' ');
    }
    line += remark;
    // Drops the padding after the last cell when there is no remark. On a blank line the search
    // gives npos, and adding 1 makes it 0, so only the line break remains.
    return line.substr(0, line.find_last_not_of(' ') + 1) + '\n';
}

std::string joinLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + '\n';
    }
    return text;
}

} // namespace

std::string nameOf(Mode mode) {
    constexpr std::array kNames{"classic", "puzzle", "arcade"};
    return kNames.at(static_cast<std::size_t>(mode));
}

LevelTable parseLevelTable(Mode mode, const std::filesystem::path& file, const std::string& text) {
    LevelTable table{.mode = mode};
    std::vector<std::string> remarks;
    bool hasHeading = false;
    for (const SourceLine& line : splitLines(file, text)) {
        if (line.words.empty()) {
            // Held until it is clear what follows: the heading takes the lines as the preamble, a
            // row as its linesAbove, and the end of the text as the closing. Each exchange empties
            // the list for the next owner.
            remarks.push_back(line.remark);
        } else if (hasHeading) {
            table.rows.push_back(parseRow(line));
            table.rows.back().linesAbove = std::exchange(remarks, {});
        } else if (line.words == headingCells()) {
            hasHeading = true;
            table.preamble = std::exchange(remarks, {});
        } else {
            line.refuse("expected the heading \"" + kHeading + "\"");
        }
    }
    table.closing = remarks;
    return table;
}

std::string formatLevelTable(const LevelTable& table) {
    // Needs the whole table, so it runs before the first line is written.
    const std::vector<std::size_t> widths = columnWidths(table);
    std::string text = joinLines(table.preamble) + formatLine(headingCells(), widths, "");
    for (const LevelRow& row : table.rows) {
        text += joinLines(row.linesAbove) + formatLine(cellsOf(row), widths, row.remark);
    }
    return text + joinLines(table.closing);
}

} // namespace drova::pack

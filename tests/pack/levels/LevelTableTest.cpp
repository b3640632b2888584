/*
 * Follows a level table from its text to the file that the game reads. Parsing refuses text that
 * it cannot understand, by throwing with a line number. The rules of play are a separate step,
 * which takes a parsed table and returns its faults as a list, so a table may parse well and still
 * be faulty. The last test turns one row and a map built in code into the JSON of a level.
 */
#include "pack/levels/LevelTable.h"

#include <gmock/gmock.h>
#include <json/json.h>

#include <sstream>

#include "pack/Job.h"
#include "pack/levels/LevelFiles.h"
#include "pack/levels/LevelRules.h"

namespace drova::pack {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

const std::string kHeading = "level map ground colours skills goals speed target time shots normal seed\n";

LevelTable tableOf(const std::string& rows, Mode mode = Mode::Classic) {
    return parseLevelTable(mode, "test.levels", kHeading + rows);
}

// Of a table whose first level is a good one for the mode.
std::vector<std::string> faultsOf(Mode mode, const std::string& secondRow) {
    // Classic gets a goal and a time limit; the other modes get no limit but a normal time of 90.
    const std::string first = mode == Mode::Classic ? "1 ring 1_sky abc - a:9 50 1000000 90 - - -\n"
                                                    : "1 ring 1_sky abc - - 50 3000 - - 90 -\n";
    // The maps and grounds that a row may name. Only twin has the number 2, and maze is left out
    // for the case that needs an unknown map.
    return levelFaults(tableOf(first + secondRow, mode),
                       {{{"ring", 1}, {"hook", 1}, {"twin", 2}}, {"1_sky"}});
}

TEST(LevelTables, WritingATableBackKeepsEveryCellAndRemark) {
    const std::string text = R"(# At the top

level  map   ground  colours  skills          goals                 speed  target  time  shots  normal  seed
1      ring  1_sky   abg      bomb:4,arrow:2  g:20,link3:2,combo:1  55     3000    90    -      70      8000000000

# Between rows
2      hook  1_sky   cde      -               -                     50     4000    -     120    -       0           # Beside
# At the end
)";
    // The text has to match to the byte, column widths included. The first seed does not fit in 32
    // bits, and the second must come back as 0, not as a dash.
    EXPECT_EQ(formatLevelTable(parseLevelTable(Mode::Puzzle, "", text)), text);
}

TEST(LevelTables, TextThatMakesNoSenseIsRefusedByLine) {
    // The first row has 11 cells where the heading has 12; each of the others has the right number
    // of cells but one that cannot be read.
    for (const auto& [row, complaint] : std::vector<std::pair<std::string, std::string>>{
             {"1 ring 1_sky abc - - 50 3000 - - 90", "test.levels: line 2: expected \"level map"},
             {"1 ring 1_sky abh - - 50 3000 - - 90 -", "\"h\" is not one of the colours"},
             {"1 ring 1_sky abc colour:3 - 50 3000 - - 90 -", "no skill called \"colour\""},
             {"1 ring 1_sky abc - a 50 3000 - - 90 -", "expected NAME:NUMBER"},
         }) {
        EXPECT_THAT([&] { tableOf(row); }, ThrowsMessage<SourceError>(HasSubstr(complaint)));
    }
}

TEST(LevelTables, EachBrokenRuleIsNamedWithItsLevel) {
    // Rows much like the broken ones must pass first, or a complaint below could come from
    // something the cases have in common.
    ASSERT_THAT(faultsOf(Mode::Classic, "2 hook 1_sky abcd - d:9,combo:1 50 1000000 90 - - -"), IsEmpty());
    ASSERT_THAT(faultsOf(Mode::Puzzle, "2 hook 1_sky abc arrow:5 - 50 3000 - - 90 -"), IsEmpty());
    struct Case {
        Mode mode;
        std::string row, complaint;
    };
    using enum Mode;
    // Most rows differ from a good one in a cell or two. The link5 row is numbered 20 because link
    // goals are refused before that level, and the twin row brings a new map and a fourth colour,
    // d, in the same step.
    for (const Case& c : std::vector<Case>{
             {Classic, "2 hook 1_sky abc - a:9 50 1000000 90 80 - -",
              "level 2: a Classic level has exactly one"},
             {Classic, "2 hook 1_sky abc - - 50 1000000 90 - - -", "one to four goals"},
             {Classic, "2 hook 1_sky abc - d:9 50 1000000 90 - - -", "a colour that the level lacks"},
             {Classic, "2 hook 1_sky abc - link2:1 50 1000000 90 - - -", "link goals begin at level 20"},
             {Classic, "20 hook 1_sky abc - link5:1 50 1000000 90 - - -", "links are 2 to 4 long"},
             {Classic, "2 hook 1_sky abc - a:9 50 5000 90 - - -", "could stop the feed"},
             {Puzzle, "2 hook 1_sky abc - - 50 3000 90 80 90 -", "at most one limit"},
             {Puzzle, "2 hook 1_sky abc - - 50 3000 - - - -", "needs a normal time"},
             {Puzzle, "3 hook 1_sky abc - - 50 3000 - - 90 -", "numbered in order"},
             {Puzzle, "2 ring 1_sky abc - - 50 3000 - - 90 -", "the same map"},
             {Puzzle, "2 maze 1_sky abc - - 50 3000 - - 90 -", "no map called \"maze\""},
             {Puzzle, "2 twin 1_sky abcd - - 50 3000 - - 90 -", "one at a time"},
             {Puzzle, "101 hook 1_sky abc - - 50 3000 - - 90 -", "a season must start"},
             {Arcade, "2 hook 1_sky abc arrow:5 - 50 3000 - - 90 -", "only Puzzle has the arrow"},
             {Arcade, "2 hook 1_sky abc - - 5 3000 - - 90 -", "the speed must be"},
         }) {
        // Contains lets other faults stand beside the expected one, as a row may break more than
        // one rule.
        EXPECT_THAT(faultsOf(c.mode, c.row), Contains(HasSubstr(c.complaint))) << c.row;
    }
}

TEST(LevelTables, ARowAndItsMapBecomeALevelFile) {
    // Parsing alone accepts a table that begins at level 21; the order of levels is a matter for
    // levelFaults.
    const LevelRow row =
        tableOf("21 ring 3_sun bdg laser:4 d:20,link3:2,combo:1 55 1000000 - 80 - -").rows.at(0);
    // Centres become corners by half the picture's size: the base at (320, 600) turns into (250,
    // 670), and the star at (100, 300) into (52, 348). The bridge is 141 wide, so 200 - 70.5 =
    // 129.5 is rounded to 130. Its path index 1 becomes "path2".
    const Map map{.name = "ring",
                  .bases = {{320, 600}},
                  .stars = {{100, 300}},
                  .covers = {{{"scenery_bridge.png", {141, 96}, {200, 900}, 90}, 1, 40, 105}}};
    const auto json = [](const std::string& text) {
        Json::Value value;
        std::istringstream(text) >> value;
        return value;
    };
    // Parsed before comparing, so the order of keys and the spacing are free. Three colours share
    // 100 percent as 33, 33 and 34, the last taking the remainder. Dashes in the time and normal
    // cells become 0.
    EXPECT_EQ(json(levelFileText(Mode::Classic, row, map)), json(R"({
        "id": 21, "path_id": "ring", "textures": [{"name": "backgrounds/3_sun"}],
        "shooter": [{"x": 250, "y": 670}], "star": [{"x": 52, "y": 348}],
        "npc": [{"name": "scenery_bridge.png", "x": 130, "y": 948, "angle": 90,
                 "beCoveredPathName": "path2", "npc_down": 40, "npc_up": 105}],
        "props": [{"type": 2, "percent": 33}, {"type": 4, "percent": 33}, {"type": 7, "percent": 34}],
        "skills": [{"skill_type": 5, "percent": 4}],
        "bubble_goals": [{"type": 4, "nums": 20}], "chain_goals": [{"type": 3, "nums": 2}], "comb_goal": 1,
        "speed": 55, "level_score": 1000000, "normal_time": 0, "max_time": 0, "max_shoots": 80})"));
}

} // namespace
} // namespace drova::pack

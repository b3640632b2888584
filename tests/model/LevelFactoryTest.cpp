/*
 * Checks how level files in JSON become Level objects, both through createLevel, which picks the
 * file by mode and number, and through parse, which takes the text and a name to use in errors.
 * Good input must land in the right fields. Bad entries are dropped one by one and leave defaults
 * behind, while a file that is no level at all gives an empty level with id 0. The recorded errors
 * are compared too, so one bad file must report exactly once.
 */
#include "model/LevelFactory.h"

#include <gmock/gmock.h>

#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using LevelFiles = EngineTest;

TEST_F(LevelFiles, EveryKeyReachesItsPlace) {
    // The values differ from one another, so two keys read into each other's fields would show.
    // The note in the first line proves that comments are accepted, and the id 105 that it comes
    // from the text and not from the file name.
    writeAsset("level/classic/5.txt", R"({ // A designer's note.
        "id": 105, "path_id": 12, "speed": 45.9, "reverse": true, "level_score": 9000, "normal_time": 80,
        "max_time": 120, "max_shoots": 60, "comb_goal": 3,
        "textures": [{"name": "ground"}], "shootertextures": [{"name": "gun"}],
        "npc": [{"name": "bridge.png", "x": 1, "y": 2, "z": 3, "npc_up": 400, "npc_down": 300, "angle": 90,
                 "beCoveredPathName": "path2"}],
        "widget": [{"name": "cog.png", "x": 4, "y": 5, "angle": 22.5, "flipX": 1}],
        "shooter": [{"x": 6, "y": 7}, {"y": 8}], "star": [{"x": 9, "y": 10}],
        "chain_goals": [{"type": 2, "nums": 4}], "bubble_goals": [{"type": 7, "nums": 25}]})");
    const Level level = LevelFactory::createLevel(GAME_MODE_CLASSIC, 5);

    // The speed 45.9 loses its fraction and becomes 45, and true is read as 1. The numeric path_id
    // 12 turns into text.
    EXPECT_THAT(
        (std::array{level.getId(), level.getSpeed(), level.getReverse(), level.getLevelScore(),
                    level.getNormalTime(), level.getMaxTime(), level.getMaxShoots(), level.getCombGoal()}),
        ElementsAre(105, 45, 1, 9000, 80, 120, 60, 3));
    EXPECT_EQ(level.getPathId(), "12");
    EXPECT_THAT(level.getTextures(), ElementsAre("ground"));
    EXPECT_THAT(level.getShooterTextures(), ElementsAre("gun"));
    // FieldsAre follows the order in which the struct declares its members, so reordering them
    // breaks this line.
    EXPECT_THAT(level.getMapNPC(),
                ElementsAre(testing::FieldsAre(3, 400, 300, 90, "path2", "bridge.png", Point{1, 2})));
    EXPECT_THAT(level.getMapWidget(), ElementsAre(testing::FieldsAre(22.5f, 1, "cog.png", Point{4, 5})));
    // The second shooter has no x, which then counts as 0.
    EXPECT_THAT(level.getShooter(), ElementsAre(Point{6, 7}, Point{0, 8}));
    EXPECT_THAT(level.getStarsPoint(), ElementsAre(Point{9, 10}));
    EXPECT_THAT(level.getChainGoals(), ElementsAre(TypeNums{2, 4}));
    EXPECT_THAT(level.getBubbleGoals(), ElementsAre(TypeNums{7, 25}));
    expectClean();
}

TEST_F(LevelFiles, PercentsAreLaidEndToEnd) {
    // The first entry covers rolls 1 to 40. The entry of 0 percent is dropped, and the last one
    // goes on from 41 to 40 + 60 = 100, so it sits at index 1.
    const Level level = LevelFactory::parse(R"({
        "props": [{"percent": 40, "type": 1}, {"percent": 0, "type": 2}, {"percent": 60, "type": 3}],
        "skills": [{"percent": 5, "skill_type": 2}]})",
                                            "odds");
    const auto& colours = level.getBubbleProbability();
    ASSERT_EQ(colours.size(), 2u);
    EXPECT_EQ(colours[1].getBubbleType(), BUBBLE_TYPE_C);
    // Rolls 0 and 101 lie just outside the table and must hit neither range.
    for (int roll = 0; roll <= 101; ++roll) {
        EXPECT_EQ(colours[0].isInRange(roll), roll >= 1 && roll <= 40) << roll;
        EXPECT_EQ(colours[1].isInRange(roll), roll >= 41 && roll <= 100) << roll;
    }
    const SkillProbability& skill = level.getSkillProbability().at(0);
    EXPECT_EQ(std::tuple(skill.getSkill(), skill.getStart(), skill.getEnd()),
              std::tuple(BUBBLE_SKILL_BOMB, 1, 5));
}

TEST_F(LevelFiles, OddsBeyondAllReasonDoNotWrapRound) {
    // The empty first object has no percent and is dropped, so 5000 ranges remain. It also lets
    // each entry in the loop start with a comma.
    std::string file = R"({"props": [{})";
    for (int entry = 0; entry < 5000; ++entry) {
        file += R"(, {"percent": 1000000, "type": 1})";
    }
    const Level level = LevelFactory::parse(file + "]}", "odds");
    ASSERT_EQ(level.getBubbleProbability().size(), 5000u);
    // The percents add up to 5,000,000,000, while an int ends at 2,147,483,647. A plain running
    // sum would turn negative at the 2148th entry.
    EXPECT_TRUE(std::ranges::all_of(level.getBubbleProbability(),
                                    [](const OddsRange& range) { return range.getEnd() > 0; }));
}

TEST_F(LevelFiles, ATargetSetOutOfReachStaysOutOfReach) {
    const Level level = LevelFactory::parse(R"({"level_score": 2147483647, "max_shoots": 99999999,
                                                "bubble_goals": [{"type": 1, "nums": 99999999}]})",
                                            "endless");
    EXPECT_EQ(level.getLevelScore(), 2'147'483'647);
    EXPECT_EQ(level.getMaxShoots(), 99'999'999);
    EXPECT_THAT(level.getBubbleGoals(), ElementsAre(TypeNums(1, 99'999'999)));
    expectClean();
}

TEST_F(LevelFiles, ADamagedEntryIsSkippedAndTheRestIsRead) {
    // Wrong types, missing fields, an object in place of a list, a fractional path_id and a score
    // too large for an int all occur here. The good texture and max_time still come through.
    const Level level = LevelFactory::parse(R"({
        "textures": [{"name": 3}, "loose", {"name": "ground"}], "npc": [{"name": "bridge.png"}], "widget": [{}],
        "shooter": {"x": 1}, "path_id": 1.5, "speed": "fast", "level_score": 1e12, "max_time": 30})",
                                            "level/7.txt");
    EXPECT_THAT(level.getTextures(), ElementsAre("ground"));
    EXPECT_THAT(level.getMapNPC(), IsEmpty());
    EXPECT_THAT(level.getMapWidget(), IsEmpty());
    EXPECT_THAT(level.getShooter(), IsEmpty());
    EXPECT_EQ(level.getPathId(), "");
    EXPECT_EQ(level.getSpeed(), 0);
    EXPECT_EQ(level.getLevelScore(), 0);
    EXPECT_EQ(level.getMaxTime(), 30);
    // Many faults in one text still add up to a single error.
    EXPECT_THAT(events().errors, ElementsAre(HasSubstr("level/7.txt")));
}

TEST_F(LevelFiles, WhatIsNotALevelGivesAnEmptyOneAndOneError) {
    writeAsset("level/puzzle/1.txt", R"({"id": 1, )");
    writeAsset("level/puzzle/2.txt", R"([{"id": 2}])");
    // Drops whatever was recorded so far, so that the loop sees the events of one level at a time.
    takeEvents();
    // The three files are cut short, hold a list instead of an object, and do not exist.
    for (const int number : {1, 2, 9999}) {
        EXPECT_EQ(LevelFactory::createLevel(GAME_MODE_PUZZLE, number).getId(), 0);
        const Events happened = takeEvents();
        EXPECT_THAT(happened.errors, ElementsAre(HasSubstr(formatText("level/puzzle/%d.txt", number))));
        EXPECT_THAT(happened.log, testing::Not(testing::Contains("read task file begin...")));
    }
    EXPECT_EQ(LevelFactory::createLevel(GameModes{4}, 1).getId(), 0);
}

} // namespace
} // namespace drova

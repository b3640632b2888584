/*
 * Checks the text commands that drive a game from outside, first by calling runCommand in the
 * test's own process and then by running the drive program. A command line goes in and one JSON
 * reply comes out, with ok and, on a refusal, an error. The Listener on the stage logs the input
 * and the frames that reach it in a single list, so their order is checked along with their
 * values.
 */
#include "drive/Commands.h"

#include <gmock/gmock.h>
#include <json/reader.h>

#include <sstream>

#include "engine/scene/Layer.h"
#include "support/EngineTest.h"
#include "support/FileContents.h"
#include "support/Process.h"

namespace drova {
namespace {

using testing::ElementsAre;

/// Writes down the input and the time steps that reach it.
struct Listener : Layer {
    Listener() {
        setTouchMode(TouchMode::Swallow);
        setKeysEnabled(true);
        // Needed for update to be called, which puts frames into the same list as the input.
        scheduleUpdate();
    }

    bool onTouchBegan(const Touch& touch) override {
        note("down", touch);
        return true;
    }
    void onTouchMoved(const Touch& touch) override { note("move", touch); }
    void onTouchEnded(const Touch& touch) override { note("up", touch); }
    void onKeyPressed(Key key) override { heard.push_back(formatText("pressed %d", static_cast<int>(key))); }
    void onKeyReleased(Key key) override {
        heard.push_back(formatText("released %d", static_cast<int>(key)));
    }
    void update(float seconds) override { heard.push_back(formatText("frame %.3f", seconds)); }

    void note(const char* phase, const Touch& touch) {
        heard.push_back(formatText("%s %g %g", phase, touch.location.x, touch.location.y));
    }

    std::vector<std::string> heard;
};

class DriveCommands : public EngineTest {
protected:
    Json::Value say(std::string_view line) { return runCommand(driver(), line); }

    Listener& listener = stage().addChild(std::make_shared<Listener>());
};

TEST_F(DriveCommands, InputArrivesAtOnceAndOnlyStepRunsFrames) {
    const std::int64_t before = driver().frame();
    // The tap is accepted with blanks before it and a carriage return after it. step 0 runs no
    // frame, and step 9 runs none because the game is in the background.
    for (const char* line :
         {"touch down 1 2", "touch move 3.5 4", "touch up 5 6", "  tap 7 8\r", "key down back", "key up z",
          "step 0", "step 1", "background", "step 9", "foreground"}) {
        EXPECT_EQ(say(line)["ok"], true) << line;
    }
    const Json::Value reply = say("step 2 0.25");
    // The back key is logged as 6 and z as its character code, 122. step 1 takes 1/60 s, shown as
    // 0.017. The first frame after foreground takes no time, so the two frames of 0.25 s arrive as
    // 0.000 and 0.250.
    EXPECT_THAT(listener.heard,
                ElementsAre("down 1 2", "move 3.5 4", "up 5 6", "down 7 8", "up 7 8", "pressed 6",
                            "released 122", "frame 0.017", "frame 0.000", "frame 0.250"));
    // One frame comes from step 1 and two from the last step.
    EXPECT_EQ(reply["frame"].asInt64(), before + 3);
    EXPECT_EQ(reply["screen"], "Listener");
}

TEST_F(DriveCommands, ABadCommandIsRefusedAndDoesNothing) {
    // The JSON reader has to refuse 5000 open brackets by its depth limit instead of running out
    // of stack.
    const std::string tooDeep = "set a " + std::string(5000, '[');
    // A refused line must not be carried out in part: "tap 1 2 3" does not press at 1 2, and "set
    // a 1 and" does not store 1. 5000000000 is past 4294967295, the largest number that 32 bits
    // hold, while the 3000000000 of the next test still fits.
    for (const char* line : {"",
                             "dance",
                             "step",
                             "step -1",
                             "step 1.5",
                             "step 1 nan",
                             "step 1 -1",
                             "step 1 1e30",
                             "step 1 1 1",
                             "tap 1",
                             "tap 1 y",
                             "tap 1 2 3",
                             "tap inf 0",
                             "touch in 1 2",
                             "key down 7",
                             "key hit a",
                             "open attic",
                             "set a",
                             "set a {",
                             "set a null",
                             "set a 1 and",
                             "set a 5000000000",
                             "shot x.png",
                             tooDeep.c_str()}) {
        const Json::Value reply = say(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_NE(reply["error"].asString(), "") << line;
    }
    EXPECT_THAT(listener.heard, testing::IsEmpty());
    // Json::Value() is null, the answer for a setting that was not stored.
    EXPECT_EQ(say("get a")["value"], Json::Value());
}

TEST_F(DriveCommands, TheJsonGivesASettingItsType) {
    for (const char* line : {"set on true", "set lives 2", "set bar 2.0", "set best 3000000000",
                             R"(set session "{\"a\": 1}")"}) {
        say(line);
    }
    // After a relaunch the values come from the saved data, so their types have to survive the
    // saving too.
    relaunch();
    EXPECT_EQ(say("get on")["value"], true);
    EXPECT_EQ(say("get lives")["value"], 2);
    EXPECT_EQ(say("get bar")["value"], 2.0);
    // Read as a signed 32-bit integer, 3000000000 is -1294967296; the cast brings the number back.
    EXPECT_EQ(static_cast<unsigned>(store().getInteger("best")), 3'000'000'000U);
    EXPECT_EQ(store().getString("session"), R"({"a": 1})");
}

TEST_F(DriveCommands, TheTreeGivesScreenPositionsInDrawingOrder) {
    Node& parent = listener.addChild(std::make_shared<Node>(), {100, 200});
    parent.setScale(2);
    parent.setVisible(false);
    // Added first but with order 5, this node is drawn after its sibling of order -1 and so has
    // index 1. Its x is 100 + 2 * 10 = 120 and its y is 200 + 2 * 20 = 240.
    parent.addChild(std::make_shared<Node>(), {10, 20}, 5).setTag(7);
    parent.addChild(std::make_shared<Node>(), -1);

    const Json::Value root = say("tree")["root"];
    const Json::Value& child = root["children"][0]["children"][0]["children"][1];
    EXPECT_EQ(root["class"], "Scene");
    EXPECT_EQ(child["tag"], 7);
    EXPECT_EQ(child["x"], 120);
    EXPECT_EQ(child["y"], 240);
    EXPECT_EQ(child["scale"], 1);
    // The node was not hidden itself; its hidden parent makes this false. The scale, in contrast,
    // is the node's own and not the parent's 2.
    EXPECT_EQ(child["visible"], false);
    EXPECT_EQ(child["children"], Json::Value(Json::arrayValue));
}

TEST_F(DriveCommands, EventsAreHandedOverOnce) {
    reportMissing("gone.png");
    EXPECT_EQ(say("events")["missing"][0], "gone.png");
    EXPECT_EQ(say("events")["missing"], Json::Value(Json::arrayValue));
}

TEST(DriveProgram, AnswersEachLineWithOneLineAndEndsWithItsInput) {
    const TemporaryFolder folder;
    const std::string shot = folder.path() / "the menu.png";
    // linked.png does not exist yet, so writing through the link has to create it.
    std::filesystem::create_symlink("linked.png", shot);
    Process drive({DROVA_DRIVE, "--data", folder.path() / "data", "--clock", "5"},
                  "tree\nopen menu\nnonsense\nstep 1\nshot " + shot + "\nshot /nowhere/menu.png");
    // Refused commands leave the exit code at 0. The last input line has no line break and still
    // gets its reply, the sixth.
    ASSERT_EQ(drive.wait(), 0) << drive.errors();

    std::vector<Json::Value> replies;
    std::istringstream lines(drive.output());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream(line) >> replies.emplace_back();
    }
    ASSERT_EQ(replies.size(), 6U);
    EXPECT_EQ(replies[0]["frame"], 0);
    EXPECT_EQ(replies[0]["screen"], "PreLoadingScene");
    EXPECT_EQ(replies[2]["ok"], false);
    EXPECT_EQ(replies[3]["screen"], "MenuScene");
    EXPECT_GT(replies[4]["drawCalls"].asInt(), 0);
    EXPECT_EQ(replies[5]["ok"], false);
    EXPECT_TRUE(std::filesystem::is_symlink(shot)) << "a link or a device is written to, never replaced";
    // In a PNG, 8 bytes of signature and 4 of chunk length come before the name IHDR; width and
    // height follow with the high byte first. The explicit length of 12 keeps the expected string
    // from ending at its first zero.
    EXPECT_EQ(contentsOf(shot).substr(12, 12), std::string("IHDR\0\0\x02\x80\0\0\x04\x70", 12)); // 640 x 1136
}

} // namespace
} // namespace drova

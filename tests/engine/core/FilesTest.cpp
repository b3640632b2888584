/*
 * Checks how `Files` finds, reads and refuses files by name, in a temporary tree with a writable
 * folder, `data`, and two searched folders, `own` before `packaged`. The tests write into the tree
 * through `root`, read through `packaged`, and look in the journal for what was reported.
 */
#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Journal.h"
#include "support/FileContents.h"

namespace drova {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr std::size_t kMostBytes = 1024;

class PackagedFiles : public testing::Test {
protected:
    Journal journal{{.record = true, .quiet = true}};
    TemporaryFolder root;
    // The paths come from `root`, so this member has to be declared after it.
    Files packaged{root.path() / "data", {root.path() / "own", root.path() / "packaged"}};
};

TEST_F(PackagedFiles, TheFirstFolderThatHasANameWins) {
    root.write("own/level/1.txt", "own");
    root.write("packaged/level/1.txt", "packaged");
    root.write("packaged/level/2.txt", "two\0\r\n"s);
    root.write("data/sheet.png", "converted");

    EXPECT_EQ(packaged.read("level/1.txt", kMostBytes), "own");
    // There is no `images` folder in the tree, so the `..` must be resolved in the name and not by
    // the file system. The zero byte and the CR LF must come back unchanged.
    EXPECT_EQ(packaged.read("images/../level/2.txt", kMostBytes), "two\0\r\n"s);
    EXPECT_EQ(packaged.read(packaged.writablePath() + "sheet.png", kMostBytes), "converted");
}

TEST_F(PackagedFiles, ANameCannotReachOutsideTheFolders) {
    root.write("packaged/level/1.txt", "level");
    // The folder's name begins with `data`, so a check that compared plain text without the
    // separator would take it for the writable folder.
    root.write("data-of-others/secret", "secret");
    const std::string secret = root.write("secret", "secret");

    // Cut at its zero byte, `level/1.txt\0.png` would name a file that exists. The bare `level`
    // does exist, but as a folder.
    for (const std::string& name :
         {"../secret"s, "level/../../secret"s, secret, "level/1.txt\0.png"s, ""s, "level"s,
          packaged.writablePath() + "../secret", (root.path() / "data-of-others/secret").native()}) {
        EXPECT_FALSE(packaged.exists(name)) << name;
        EXPECT_EQ(packaged.read(name, kMostBytes), std::nullopt) << name;
    }
}

TEST_F(PackagedFiles, WhatIsMissingGetsOneErrorLineHoweverOftenItIsAskedFor) {
    packaged.read("gone.txt", kMostBytes);
    packaged.read("gone.txt", kMostBytes);
    EXPECT_THAT(journal.events().missing, ElementsAre("gone.txt"));
    EXPECT_THAT(journal.events().errors, ElementsAre(HasSubstr("gone.txt")));
}

// The packaged file behind it is not used either: the first folder that holds the name decides.
TEST_F(PackagedFiles, WhatStandsWhereAFileShouldBeIsNamedOnceAndNotWaitedOn) {
    // One byte over the limit, 1025 against 1024, is refused. The file of exactly 1024 bytes at
    // the end of this test is read, so the limit itself is allowed.
    root.write("own/level/3.txt", std::string(kMostBytes + 1, ' '));
    putMisplaced(Misplaced::HugeFile, root.path() / "own/level/4.txt");
    putMisplaced(Misplaced::Fifo, root.path() / "own/level/5.txt");
    std::filesystem::create_directories(root.path() / "own/level/6.txt");
    std::filesystem::create_symlink("/dev/null", root.path() / "own/level/7.txt");
    const std::pair<std::string, std::string> cases[]{
        {"level/3.txt", "/own/level/3.txt holds 1025 bytes, far more than a file of its kind (at most 1024)"},
        {"level/4.txt", "/own/level/4.txt holds 68719476736 bytes, far more than a file of its kind"},
        {"level/5.txt", "/own/level/5.txt is a FIFO, not a file"},
        {"level/6.txt", "/own/level/6.txt is a folder, not a file"},
        {"level/7.txt", "/own/level/7.txt is a device, not a file"},
    };
    // Both calls fail on the same name, yet a single error is expected for the two.
    for (const auto& [name, complaint] : cases) {
        root.write("packaged/" + name, "packaged");
        EXPECT_EQ(packaged.read(name, kMostBytes), std::nullopt) << name;
        EXPECT_EQ(packaged.readDictionary(name, kMostBytes), TextTable{}) << name;
        EXPECT_THAT(journal.takeEvents().errors,
                    ElementsAre(HasSubstr(name + ": " + root.path().native() + complaint)));
    }
    root.write("own/level/8.txt", std::string(kMostBytes, ' '));
    EXPECT_EQ(packaged.read("level/8.txt", kMostBytes), std::string(kMostBytes, ' '));
}

TEST_F(PackagedFiles, ADictionaryGivesItsPlainValuesAndADamagedOneIsReported) {
    root.write("own/good.plist",
               "<plist><dict><key>a</key><string>R &amp; D</string><key>gap</key><string> </string>"
               "<key>inner</key><dict><key>b</key><string>hidden</string></dict>"
               "<key>n</key><real>1.5</real><key>on</key><true/></dict></plist>");
    root.write("own/cut.plist", "<plist><dict><key>a</key><string>R</string><ke");

    // The nested dictionary is left out with its key, the number and the boolean come as text, and
    // a value of one space is not trimmed.
    EXPECT_EQ(packaged.readDictionary("good.plist", kMostBytes),
              (TextTable{{"a", "R & D"}, {"gap", " "}, {"n", "1.5"}, {"on", "true"}}));
    // The text breaks off inside a tag after one whole pair, and even that pair is not given.
    EXPECT_EQ(packaged.readDictionary("cut.plist", kMostBytes), TextTable{});
    EXPECT_THAT(journal.events().missing, ElementsAre("cut.plist"));
}

} // namespace
} // namespace drova

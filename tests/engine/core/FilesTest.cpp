#include "engine/core/Files.h"

#include <gmock/gmock.h>

#include "drive/TemporaryFolder.h"
#include "engine/core/Journal.h"

namespace drova {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class PackagedFiles : public testing::Test {
protected:
    Journal journal{{.record = true, .quiet = true}};
    TemporaryFolder root;
    Files packaged{root.path() / "data", {root.path() / "own", root.path() / "packaged"}};
};

TEST_F(PackagedFiles, TheFirstFolderThatHasANameWins) {
    root.write("own/level/1.txt", "own");
    root.write("packaged/level/1.txt", "packaged");
    root.write("packaged/level/2.txt", "two\0\r\n"s);
    root.write("data/sheet.png", "converted");

    EXPECT_EQ(packaged.read("level/1.txt"), "own");
    EXPECT_EQ(packaged.read("images/../level/2.txt"), "two\0\r\n"s);
    EXPECT_EQ(packaged.read(packaged.writablePath() + "sheet.png"), "converted");
}

TEST_F(PackagedFiles, ANameCannotReachOutsideTheFolders) {
    root.write("packaged/level/1.txt", "level");
    root.write("data-of-others/secret", "secret");
    const std::string secret = root.write("secret", "secret");

    for (const std::string& name :
         {"../secret"s, "level/../../secret"s, secret, "level/1.txt\0.png"s, ""s, "level"s,
          packaged.writablePath() + "../secret", (root.path() / "data-of-others/secret").native()}) {
        EXPECT_FALSE(packaged.exists(name)) << name;
        EXPECT_EQ(packaged.read(name), std::nullopt) << name;
    }
}

TEST_F(PackagedFiles, WhatIsMissingGetsOneErrorLineHoweverOftenItIsAskedFor) {
    packaged.read("gone.txt");
    packaged.read("gone.txt");
    EXPECT_THAT(journal.events().missing, ElementsAre("gone.txt"));
    EXPECT_THAT(journal.events().errors, ElementsAre(HasSubstr("gone.txt")));
}

TEST_F(PackagedFiles, ADictionaryGivesItsPlainValuesAndADamagedOneIsReported) {
    root.write("own/good.plist",
               "<plist><dict><key>a</key><string>R &amp; D</string><key>gap</key><string> </string>"
               "<key>inner</key><dict><key>b</key><string>hidden</string></dict>"
               "<key>n</key><real>1.5</real><key>on</key><true/></dict></plist>");
    root.write("own/cut.plist", "<plist><dict><key>a</key><string>R</string><ke");

    EXPECT_EQ(packaged.readDictionary("good.plist"),
              (TextTable{{"a", "R & D"}, {"gap", " "}, {"n", "1.5"}, {"on", "true"}}));
    EXPECT_EQ(packaged.readDictionary("cut.plist"), TextTable{});
    EXPECT_THAT(journal.events().missing, ElementsAre("cut.plist"));
}

} // namespace
} // namespace drova

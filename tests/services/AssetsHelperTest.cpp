/*
 * Checks which file a picture is loaded from: the packaged one or the PNG copy that convertImage
 * writes to the writable path. A test converts or damages a file, registers the sheet and compares
 * the chosen file name and texture.
 */
#include "services/AssetsHelper.h"

#include <gmock/gmock.h>

#include <fstream>

#include "services/TextFactory.h"
#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::Contains;

class Pictures : public DrawnEngineTest {
protected:
    std::string copyOf(const std::string& name) const { return files().writablePath() + name + ".png"; }

    /// Registers the ball sheet, and expects its frames and the ball group to share this one texture.
    void expectBallsFrom(const std::string& file) {
        AssetsHelper::addImage("bubbles");
        EXPECT_EQ(AssetsHelper::getImageFileName("bubbles"), file);
        // Compares the texture objects themselves, so a second load of the same file would fail
        // here.
        EXPECT_EQ(frameCache().get("a_001.png")->texture, textureCache().load(file));
        expectClean();
    }
};

TEST_F(Pictures, ThePackagedOneIsUsedUntilThereIsACopy) {
    expectBallsFrom("images/bubbles.webp");
    AssetsHelper::convertImage("bubbles");
    // The packaged sheet is already registered, so the copy is looked for in a fresh launch.
    relaunch();
    expectBallsFrom(copyOf("bubbles"));
    EXPECT_THAT(events().log, Contains("pngFile:" + copyOf("bubbles")));
}

TEST_F(Pictures, AHalfWrittenCopyGivesWayToThePackagedOne) {
    AssetsHelper::convertImage("bubbles");
    // Half a file still exists, so its presence alone must not decide the choice.
    std::filesystem::resize_file(copyOf("bubbles"), std::filesystem::file_size(copyOf("bubbles")) / 2);
    expectBallsFrom("images/bubbles.webp");
}

TEST_F(Pictures, AFailedConversionRemovesTheOlderCopy) {
    writeAsset("images/bubbles.webp", "not a picture");
    std::ofstream(copyOf("bubbles")) << "outdated";
    // The old copy counts as existing whatever it holds, so its absence below shows that the
    // failed conversion removed it.
    ASSERT_TRUE(AssetsHelper::isReleasePngExist("bubbles.png"));
    AssetsHelper::convertImage("bubbles");
    EXPECT_FALSE(AssetsHelper::isReleasePngExist("bubbles.png"));
}

using Texts = EngineTest;

TEST_F(Texts, AMissingKeyReadsUndefined) {
    writeAsset("fonts/text_en.plist", "<plist><dict><key>time</key><string>Time</string></dict></plist>");
    EXPECT_STREQ(TextFactory::sharedInstance().get("time"), "Time");
    EXPECT_STREQ(TextFactory::sharedInstance().get("space"), "Undefined");
}

} // namespace
} // namespace drova

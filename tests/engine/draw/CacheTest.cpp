/*
 * Checks how pictures and the sheets that name parts of them are kept, found, measured and
 * converted. Frames come from a property list and share one texture, so the frame cache and the
 * texture cache are exercised together. The tests without drawing look at lifetimes, names and
 * parsing. Those with drawing also feed in damaged or missing files and look at the screen, the
 * recorded events and the folder left behind.
 */
#include <SDL_image.h>

#include "engine/draw/FrameList.h"
#include "engine/scene/Sprite.h"
#include "support/FileContents.h"
#include "support/Pictures.h"

namespace drova {
namespace {

using testing::ElementsAre;
using Caches = SheetTest<Drawing::Off>;
using PictureFiles = SheetTest<Drawing::On>;

TEST_F(Caches, OnlyUnusedFramesAreDroppedAndRegisteringAgainRestoresThem) {
    auto sprite = Sprite::fromFrame("red");
    // A weak pointer lets the test watch the texture without keeping it alive itself.
    const std::weak_ptr texture = sprite->getSpriteFrame()->texture;
    const auto dropUnused = [] {
        // Frames go first because each holds its texture. In the other order the textures of
        // dropped frames would still count as used and survive this pass.
        frameCache().removeUnused();
        textureCache().removeUnused();
    };
    for (int round = 0; round < 2; ++round) {
        dropUnused();
        EXPECT_TRUE(frameCache().contains("red"));
        EXPECT_FALSE(frameCache().contains("blue"));
        frameCache().addSheet("squares.plist");
        // "blue" comes back on the very texture that the red sprite kept alive, not on a second
        // copy of the picture. The second round shows that dropping and restoring can be repeated.
        EXPECT_EQ(frameCache().get("blue")->texture, texture.lock());
    }
    sprite.reset();
    dropUnused();
    EXPECT_TRUE(texture.expired());
}

TEST_F(Caches, TheSheetRegisteredLastWinsAName) {
    writeAsset("other.plist", frameList("unused.png", {{"red", "{{1,2},{3,4}}"}}));
    // The picture given here takes the place of "unused.png", which the list itself names.
    frameCache().addSheet("other.plist", "squares.png");
    EXPECT_EQ(Sprite::fromFrame("red")->getContentSize(), (Size{3, 4}));
    frameCache().addSheet("squares.plist");
    EXPECT_EQ(Sprite::fromFrame("red")->getContentSize(), (Size{40, 40}));
}

// One bad entry costs that entry and not the whole list. The good box also shows that spaces
// between the numbers are accepted.
TEST_F(Caches, AFrameWithAnUnreadableBoxIsLeftOut) {
    const auto list = FrameList::parse(frameList("p.png", {{"good", "{{1, 2}, {3, 4}}"},
                                                           {"short", "{{1,2},{3"},
                                                           {"negative", "{{1,2},{-3,4}}"},
                                                           {"huge", "{{1,2},{1e30,4}}"},
                                                           {"nan", "{{nan,2},{3,4}}"}}));
    ASSERT_TRUE(list);
    EXPECT_THAT(list->frames, ElementsAre(testing::Field(&FrameList::Entry::name, "good")));
}

TEST_F(PictureFiles, WhatIsMissingOrDamagedIsReportedOnceAndDrawsAsNothing) {
    // A PNG's signature and size header take 33 bytes, so this stump still states its size but
    // breaks off soon afterwards.
    writeAsset("cut.png", contentsOf(assetFolder() / "squares.png").substr(0, 60));
    writeAsset("cut.plist", contentsOf(assetFolder() / "squares.plist").substr(0, 200));
    // Trying a picture that cannot be decoded gives null and reports nothing. It must not use up
    // the report expected from the sprites below either.
    EXPECT_EQ(textureCache().tryLoad("cut.png"), nullptr);
    expectClean();

    for (int round = 0; round < 2; ++round) {
        frameCache().addSheet("cut.plist");
        for (const auto& sprite :
             {Sprite::fromFile("cut.png"), Sprite::fromFile("no.png"), Sprite::fromFrame("no")}) {
            EXPECT_EQ(stage().addChild(sprite).getContentSize(), Size{});
        }
    }
    EXPECT_THAT(screenshot().pixels, testing::Each(kBlack));
    // Two rounds over four bad names give four errors, not eight, since a name is reported the
    // first time and then stays quiet.
    EXPECT_THAT(events().errors, testing::SizeIs(4));
    EXPECT_THAT(events().missing, testing::IsSupersetOf({"cut.plist", "cut.png", "no.png", "no"}));
}

TEST_F(PictureFiles, EveryFormatMeasuresAsItDecodes) {
    // A width of 300 does not fit into one byte, so a measurement that dropped the high byte would
    // give 44 and fail.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 300, 7, 24, SDL_PIXELFORMAT_RGB24);
    IMG_SaveJPG(surface, (assetFolder() / "strip.jpg").c_str(), 90);
    SDL_FreeSurface(surface);

    for (const char* file :
         {"squares.png", "strip.jpg", "images/bubbles.webp", "images/backgrounds/3_sundial.webp"}) {
        const std::string bytes = files().read(file, kMostImageBytes).value_or("");
        const auto image = decodeImage(bytes);
        ASSERT_TRUE(image) << file;
        EXPECT_EQ(measureImage(bytes), image->size()) << file;
        // Too short a beginning must give no size rather than a wrong one. In a PNG the width
        // fills bytes 16 to 19, so 19 bytes end one short of it.
        EXPECT_FALSE(measureImage(bytes.substr(0, 19))) << file;
    }
}

TEST_F(PictureFiles, AConvertedPictureKeepsEveryPixelAndAFailureLeavesNoFile) {
    const auto copy = dataFolder() / "copy.png";
    ASSERT_TRUE(convertToPng("images/bubbles.webp", copy));
    EXPECT_TRUE(decodeImage(contentsOf(copy))->pixels ==
                decodeImage(*files().read("images/bubbles.webp", kMostImageBytes))->pixels);

    const auto blocked = dataFolder() / "folder";
    std::filesystem::create_directories(blocked / "in the way" / "of a file");
    EXPECT_FALSE(convertToPng("squares.plist", blocked / "copy.png"));
    // The picture itself is fine here, but the target is a folder with something in it, which a
    // file cannot replace.
    EXPECT_FALSE(convertToPng("squares.png", blocked / "in the way"));
    // The one entry left is the folder "in the way". A half-written or temporary file would raise
    // the count.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(blocked), {}), 1);
}

} // namespace
} // namespace drova

/*
 * Packs made-up one-colour bitmaps, whose red value tells which picture a pixel of the sheet came
 * from, and checks where they land; a last test reads back one painted pixel and its clear
 * neighbour.
 */
#include "pack/Sheet.h"

#include <gtest/gtest.h>

#include <array>

namespace drova::pack {
namespace {

// Widened to int so that a failure prints numbers, not characters.
std::array<int, 4> channels(Bitmap::Pixel pixel) {
    return {pixel.r, pixel.g, pixel.b, pixel.a};
}

Bitmap filled(int width, int height, int mark) {
    Bitmap bitmap(width, height);
    bitmap.pixels.assign(bitmap.pixels.size(), {static_cast<std::uint8_t>(mark), 0, 0, 255});
    return bitmap;
}

TEST(Sheet, EveryFrameKeepsItsPixelsAndIsSurroundedByItsOwnEdge) {
    std::vector<Bitmap> pictures;
    for (int mark = 1; mark <= 60; ++mark) {
        // Sizes run from 1 to 90 by 1 to 70: mark 1 gives 38 x 54, mark 2 gives 75 x 37.
        pictures.push_back(filled(1 + mark * 37 % 90, 1 + mark * 53 % 70, mark));
    }
    const Sheet sheet(pictures);

    for (std::size_t index = 0; index < pictures.size(); ++index) {
        const auto [left, top, width, height] = sheet.places()[index];
        ASSERT_EQ(width, pictures[index].width);
        ASSERT_EQ(height, pictures[index].height);
        ASSERT_TRUE(left > 0 && left + width < sheet.bitmap().width);
        ASSERT_TRUE(top > 0 && top + height < sheet.bitmap().height);
        // Reads one pixel beyond the frame on each side too, where the frame's own mark must be
        // repeated.
        for (int y = top - 1; y <= top + height; ++y) {
            for (int x = left - 1; x <= left + width; ++x) {
                ASSERT_EQ(sheet.bitmap().at(x, y).r, index + 1) << x << ", " << y;
            }
        }
    }
}

TEST(Sheet, EqualFramesShareAPlace) {
    const Sheet sheet({filled(1500, 1500, 1), filled(4, 4, 2), filled(1500, 1500, 1)});
    EXPECT_EQ(sheet.places()[2].x, sheet.places()[0].x);
    EXPECT_EQ(sheet.places()[2].y, sheet.places()[0].y);
}

TEST(Picture, IsWrittenWithStraightAlphaAndBledIntoItsClearPixels) {
    Picture picture(3, 1);
    picture.setPixel(0, 0, {1, 0, 1}, 0.4);
    const Bitmap bitmap = picture.bitmap();
    // 0.4 of 255 is 102, while red and blue stay at 255 instead of being multiplied by the alpha.
    EXPECT_EQ(channels(bitmap.at(0, 0)), (std::array{255, 0, 255, 102}));
    EXPECT_EQ(channels(bitmap.at(1, 0)), (std::array{255, 0, 255, 0}));
}

} // namespace
} // namespace drova::pack

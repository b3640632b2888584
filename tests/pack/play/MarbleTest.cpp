/*
 * Paints frames of the game's own marbles and measures their lightness, once averaged over whole
 * pictures to tell the colours apart and once at single pixels to follow the pattern as it rolls.
 */
#include "pack/play/Marble.h"

#include <gtest/gtest.h>

#include "pack/Recipe.h"

namespace drova::pack {
namespace {

class Marbles : public testing::Test {
protected:
    // The recipe is already built when this runs. That is early enough, as the painter is first
    // wanted when frame() prepares a picture.
    Marbles() { studio.addPainter("marble", prepareMarble); }

    Bitmap frame(const std::string& name) const { return recipe.find(name).prepare(studio).paint().bitmap(); }

    static double lightness(Bitmap::Pixel pixel) {
        return grey({pixel.r / 255.0, pixel.g / 255.0, pixel.b / 255.0}).r;
    }

    Studio studio{DROVA_CONTENT};
    Recipe recipe{studio, studio.content() / "play/marbles.frames"};
};

TEST_F(Marbles, EachColourHasItsOwnLightness) {
    // The colours are listed from dark to light, and each must beat the one before by more than
    // 0.04. Weighting by alpha keeps clear pixels out of the average.
    double darker = 0;
    for (const std::string colour : {"e", "c", "a", "d", "g", "b", "f"}) {
        double sum = 0, area = 0;
        for (const Bitmap::Pixel pixel : frame(colour + "_001.png").pixels) {
            sum += lightness(pixel) * pixel.a;
            area += pixel.a;
        }
        EXPECT_GT(sum / area, darker + 0.04) << colour;
        darker = sum / area;
    }
}

// A marble's top points back along the track, so forward is down.
TEST_F(Marbles, ThePatternRollsDownThePicture) {
    const auto isSun = [&](const std::string& name, int row) {
        return lightness(frame(name).at(24, row)) < 0.6;
    };
    // In the middle column the sun is at row 24, then at 34 one frame later. By frame 15 it is at
    // row 14, coming in again from the top.
    EXPECT_TRUE(isSun("b_001.png", 24));
    EXPECT_TRUE(isSun("b_002.png", 34));
    EXPECT_FALSE(isSun("b_002.png", 14));
    EXPECT_TRUE(isSun("b_015.png", 14));
}

} // namespace
} // namespace drova::pack

/*
 * Sets text in bitmap fonts, TrueType fonts and character maps, and checks sizes, pixels,
 * allocations and reports. The bitmap font borrows its glyphs from the coloured squares, so the
 * colour of a pixel tells which glyph covers it. Labels are placed with their lower left corner at
 * (100, 100), which lets glyph positions be worked out straight from the font's numbers.
 */
#include "engine/text/Label.h"

#include "support/Allocations.h"
#include "support/Pictures.h"

namespace drova {
namespace {

/// A font whose "A" is a red block and whose "é" is a smaller green one, set lower in the line.
class Labels : public SheetTest<Drawing::On> {
protected:
    Labels() {
        writeAsset("blocks.fnt",
                   "info face=\"Blocks\" size=20\r\n"
                   "common lineHeight=20 base=16 pages=1\r\n"
                   "page id=0 file=\"squares.png\"\r\n"
                   "char id=65 x=5 y=5 width=10 height=20 xoffset=0 yoffset=0 xadvance=14\r\n"
                   "char id=233 x=45 y=5 width=6 height=6 xoffset=1 yoffset=10 xadvance=8\r\n"
                   "kerning first=65 second=233 amount=-2");
    }

    Label& place(std::shared_ptr<Label> label) {
        label->setAnchorPoint({});
        return stage().addChild(std::move(label), Point{100, 100});
    }
};

TEST_F(Labels, GlyphsAreSetByOffsetAdvanceAndKerningLineUnderLine) {
    // The width is 14 - 2 + 8 = 20, from two advances and the kerning between them, and two lines
    // of 20 make the height.
    EXPECT_EQ(place(Label::withBitmapFont("blocks.fnt", "Aé\nA")).getContentSize(), (Size{20, 40}));
    const Image shot = screenshot();
    EXPECT_EQ(seen(shot, 100, 100), kRed);
    EXPECT_EQ(seen(shot, 109, 139), kRed);
    // The green glyph starts at 100 + 14 - 2 + 1 = 113. Its top lies 10 below the upper edge of
    // the line at 140, so row 129 is its highest and row 130 is empty.
    EXPECT_EQ(seen(shot, 113, 129), kGreen);
    EXPECT_EQ(seen(shot, 112, 129), kBlack);
    EXPECT_EQ(seen(shot, 113, 130), kBlack);
    expectClean();
}

TEST_F(Labels, AShortTextChangesWithoutAllocatingAndTheSameTextCostsNothing) {
    Label& label = place(Label::withBitmapFont("blocks.fnt", ""));
    EXPECT_EQ(allocationsDuring([&] { label.setString("AAAAAA"); }), 0);
    EXPECT_EQ(label.getContentSize().width, 6 * 14);

    // A TrueType text is drawn into a texture of its own whenever it changes.
    Label& score = place(Label::withTrueType("fonts/MarkerFelt.ttf", 40, "1234"));
    EXPECT_GT(allocationsDuring([&] { score.setString("1235"); }), 0);
    EXPECT_EQ(allocationsDuring([&] { score.setString("1235"); }), 0);
}

TEST_F(Labels, MissingFontsAndGlyphsAreReportedAndTheTextIsKept) {
    writeAsset("damaged.fnt", "common lineHeight=99999999999999\nchar id=");
    // "Z" is not in the font, and the lone byte \xc3 begins a UTF-8 character that does not
    // follow, so it is read as U+FFFD. Neither adds width, which leaves the 14 of the "A".
    EXPECT_EQ(place(Label::withBitmapFont("blocks.fnt", "AZ\xc3")).getContentSize().width, 14);
    EXPECT_EQ(place(Label::withBitmapFont("damaged.fnt", "A")).getString(), "A");
    // The file exists but is no TrueType font, so the label is empty and the file's name is
    // reported.
    EXPECT_EQ(place(Label::withTrueType("blocks.fnt", 20, "A")).getContentSize(), Size{});
    place(Label::withCharMap("no.png", {8, 8}, '0', "1"));
    step();
    EXPECT_THAT(events().missing, testing::ElementsAre("blocks.fnt U+005A", "blocks.fnt U+FFFD",
                                                       "damaged.fnt", "blocks.fnt", "no.png"));
}

TEST_F(Labels, ACharMapCountsItsCellsRowByRowAndAShadowLiesBehind) {
    place(Label::withCharMap("squares.png", {40, 40}, '0', "21")).enableShadow(kBlack, {10, -10});
    stage().addChild(LayerColor::create(kWhite), -1);
    const Image shot = screenshot();
    // Counting from "0", "2" is the third cell. With two cells to a row that is the first of the
    // second row, blue.
    EXPECT_EQ(seen(shot, 120, 120), kBlue);
    EXPECT_EQ(seen(shot, 160, 120), kGreen);
    // The glyphs end at x 180 and y 100, so this point can be covered by nothing but the shadow,
    // moved by (10, -10).
    EXPECT_EQ(seen(shot, 185, 95), kBlack);
}

TEST_F(Labels, TrueTypeTextIsDrawnWithinItsBoxWhichIsTheSameUndrawn) {
    const auto make = [] { return Label::withTrueType("fonts/MarkerFelt.ttf", 40, "WIN\n42"); };
    Label& label = place(make());
    label.setColor(kRed);
    const Rect box = label.getBoundingBox();
    const Image shot = screenshot();
    int inked = 0;
    for (int y = 0; y < 400; ++y) {
        for (int x = 0; x < 400; ++x) {
            // Counts full red alone. The smoothed edges of the letters are mixed colours and are
            // held to the box by the next check.
            inked += seen(shot, x, y) == kRed ? 1 : 0;
            ASSERT_TRUE(seen(shot, x, y) == kBlack || box.contains(at(x, y))) << x << ", " << y;
        }
    }
    EXPECT_GT(inked, 200);

    // The restart replaces the stage that held the label, so the size to compare with comes from
    // the box copied earlier.
    launch(Drawing::Off);
    EXPECT_EQ(make()->getContentSize(), box.size);
}

} // namespace
} // namespace drova

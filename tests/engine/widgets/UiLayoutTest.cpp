/*
 * Loads layouts from short XML texts, puts them on the stage, and checks the touches they report
 * and the widgets found by name. The last test hands damaged text straight to the parser.
 */
#include "engine/widgets/UiLayout.h"

#include <gmock/gmock.h>

#include "engine/widgets/UiFile.h"
#include "support/EngineTest.h"

namespace drova {

namespace {

using testing::ElementsAre;

class UiLayoutTest : public EngineTest {
protected:
    UiLayout& load(std::string_view text) {
        writeAsset("layout.xml", text);
        return stage().addChild(UiLayout::load("layout.xml"));
    }
};

TEST_F(UiLayoutTest, AButtonReportsEveryEventOfATouchThatBeganOnIt) {
    std::vector<TouchEvent> heard;
    load(R"(<layout><button name="go" file="up.png" x="100" y="200"/></layout>)")
        .button("go")
        .setHandler([&](TouchEvent event) { heard.push_back(event); });
    tap({300, 300});
    tap({100, 200});
    drag({100, 200}, {300, 300});

    using enum TouchEvent;
    // The tap at {300, 300} misses and adds nothing. The second tap gives Began and Ended; the
    // drag lets go off the button, so it ends in Cancelled.
    EXPECT_THAT(heard, ElementsAre(Began, Ended, Began, Moved, Cancelled));
}

TEST_F(UiLayoutTest, AWidgetThatIsMissingOrOfAnotherKindIsReportedAndStoodInFor) {
    UiLayout& layout = load(R"(<layout><place name="score"/></layout>)");
    layout.text("score").setString("7");
    EXPECT_EQ(layout.text("score").getString(), "7");
    EXPECT_FALSE(layout.button("pause").isVisible());
    // Asking twice for the text "score" reports it once, and the second call finds the "7" that
    // was set through the first.
    EXPECT_THAT(events().missing, ElementsAre("score", "pause"));
}

TEST(UiFile, ADamagedLayoutIsRefused) {
    for (const std::string widget :
         {"<slider/>", "<text size='0'/>", "<text size='1e9'/>", "<text size='nan'/>", "<place x='inf'/>",
          "<place color='#12345g'/>", "<place"}) {
        EXPECT_FALSE(parseUiFile("<layout>" + widget + "</layout>")) << widget;
    }
}

} // namespace

} // namespace drova

/*
 * Feeds templates with {{...}} expressions to interpolate and compares the text that comes out, or
 * expects std::invalid_argument when an expression is malformed or cannot be computed.
 */
#include "pack/Expression.h"

#include <gtest/gtest.h>

namespace drova::pack {
namespace {

Values someValues() {
    Values values;
    // The value red and the name red_dark belong together: named(tone, '_dark') joins "red" and
    // "_dark" and finds #800000, which lighten then moves halfway to white, giving #c08080.
    values.set("w", "10");
    values.set("tone", "red");
    values.set("red_dark", "#800000");
    return values;
}

TEST(Expression, IsWorkedOutInTheUsualOrder) {
    const std::pair<const char*, const char*> kCases[] = {
        {"M{{w - 4 - 3}} {{2 + w * 3}}Z", "M3 32Z"},
        {"{{-(w + 2) / 8}} {{w / 3 * 3}} {{-sin(0)}}", "-1.5 10 0"},
        {"{{w >= 10 and tone != 'red' or !0}}", "1"},
        {"{{w > 20 ? 'wide' : w % 4 == 2 ? 'even' : 'odd'}}", "even"},
        {"{{pick(2, 'a', tone)}}", "red"},
        {"{{lighten(named(tone, '_dark'), 0.5)}}", "#c08080"},
    };
    for (const auto& [text, expected] : kCases) {
        EXPECT_EQ(interpolate(text, someValues()), expected) << text;
    }
}

TEST(Expression, ThatMakesNoSenseIsRefused) {
    for (const char* text : {"{{w", "{{w +}}", "{{w w}}", "{{(w}}", "{{tone + 1}}", "{{w / 0}}", "{{min(1)}}",
                             "{{pick(3, 1, 2)}}", "{{grey(w)}}"}) {
        EXPECT_THROW(interpolate(text, someValues()), std::invalid_argument) << text;
    }
}

} // namespace
} // namespace drova::pack

/*
 * Checks that JsonDocument and JsonField turn bad input into zero, empty or absent values instead
 * of failing, and report it to the journal. Parsing and reading are separate stages: a value of
 * the wrong kind is noticed only when it is read, so isSound() can change after construction.
 * However many bad reads follow, a document reports one error, which names its source.
 */
#include "services/JsonDocument.h"

#include <gmock/gmock.h>

#include "engine/core/Journal.h"

namespace drova {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class JsonReading : public testing::Test {
protected:
    Journal journal{{.record = true, .quiet = true}};
};

TEST_F(JsonReading, ANumberOfTheWrongKindOrSizeReadsZeroAndIsReported) {
    // Fractions are cut towards zero, and true, null and comments are accepted. 1000001 fits an
    // int but is still refused, so the accepted range is narrower than the type.
    const struct {
        const char* json;
        int value;
        bool isSound;
    } cases[] = {
        {"-7", -7, true},          {"-7.9", -7, true},
        {"true", 1, true},         {"null", 0, true},
        {"/* five */ 5", 5, true}, {"\"5\"", 0, false},
        {"[5]", 0, false},         {"1000001", 0, false},
        {"1e300", 0, false},       {"18446744073709551615", 0, false},
    };
    for (const auto& [json, value, isSound] : cases) {
        const JsonDocument document(json, "file");
        // The read must come before isSound(), because it is the read that discovers the fault.
        EXPECT_EQ(document.root().asInt(), value) << json;
        EXPECT_EQ(document.isSound(), isSound) << json;
    }
}

TEST_F(JsonReading, ManyFaultsMakeOneErrorThatNamesTheSource) {
    const JsonDocument document(R"({"list": 4, "text": [], "score": -1})", "some/file.txt");
    const JsonField root = document.root();
    // A missing member, even below another missing member, is not a fault and leaves the document
    // sound.
    EXPECT_EQ(root["absent"]["deeper"].asInt(), 0);
    EXPECT_TRUE(document.isSound());

    EXPECT_TRUE(root["list"].items().empty());
    EXPECT_EQ(root["list"]["member"].asInt(), 0);
    EXPECT_EQ(root["text"].asText(), "");
    EXPECT_EQ(root["score"].asUnsigned(), 0u);
    EXPECT_THAT(journal.events().errors, ElementsAre(HasSubstr("some/file.txt")));
}

TEST_F(JsonReading, WhatIsNotJsonLeavesNothingBehind) {
    // The inputs are empty text, a list of members cut short, and nesting deep enough to exhaust
    // the stack of an unlimited recursive parser. takeEvents() clears the journal, so each pass
    // counts its own error.
    for (const std::string& text : {std::string(), std::string("{\"a\": 1, "), std::string(100'000, '[')}) {
        const JsonDocument document(text, "file");
        EXPECT_FALSE(document.isParsed());
        EXPECT_FALSE(document.root().isPresent());
        EXPECT_EQ(journal.takeEvents().errors.size(), 1u);
    }
}

TEST_F(JsonReading, OnlyTheBytesGivenAreRead) {
    // The view ends after two bytes although more digits follow in memory, so a reader that looked
    // for a terminator would return 1234.
    const JsonDocument document(std::string_view("1234", 2), "file");
    EXPECT_EQ(document.root().asInt(), 12);
}

} // namespace
} // namespace drova

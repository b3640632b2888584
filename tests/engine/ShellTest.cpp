/*
 * Checks the engine around a game: closing and launching, the virtual clock, the refusal of a
 * second engine, the record of host calls and printed lines, and the choice of language from the
 * environment. The Launch tests use the engine that their fixture provides. The language test uses
 * none, but it changes variables of the whole process and therefore puts them back.
 */
#include <gmock/gmock.h>

#include <cstdlib>
#include <optional>

#include "support/EngineTest.h"

namespace drova {
namespace {

using testing::ElementsAre;

using Launch = EngineTest;

struct Tally {
    int value = 0;
};

/// Saves as it leaves, as a game screen does with its statistics.
struct SavingScreen : Node {
    // Reads shared state while leaving, so closing has to end the screen before it clears Shared;
    // in the other order 0 would be saved.
    void onExit() override { store().setInteger("tally", Shared<Tally>::get().value); }
};

TEST_F(Launch, ClosingLeavesTheScreenSavesWhatItSetAndStartsTheNextLaunchClean) {
    stage().addChild(std::make_shared<SavingScreen>());
    Shared<Tally>::get().value = 5;
    relaunch();
    EXPECT_EQ(store().getInteger("tally"), 5);
    EXPECT_EQ(Shared<Tally>::get().value, 0);
}

TEST_F(Launch, TheVirtualClockMovesOnlyWithFramesAndNoneRunsInTheBackground) {
    // The clock shows whole seconds: 59 frames of 1/60 s change nothing, and the 60th completes
    // the first second.
    step(59);
    EXPECT_EQ(wallClock().now(), options.clock);
    step();
    EXPECT_EQ(wallClock().now(), options.clock + 1);

    const std::int64_t frames = driver().frame();
    driver().background();
    run(5);
    driver().foreground();
    EXPECT_EQ(driver().frame(), frames);
    // 100 frames of 0.01 s make one second, so the first frame after the return has to count in
    // full; with 99 the clock would still show 1.
    step(100, 0.01);
    EXPECT_EQ(wallClock().now(), options.clock + 2);
}

TEST_F(Launch, ASecondEngineIsRefusedAndTheFirstPlaysOn) {
    store().setInteger("lives", 2);
    // The refusal must leave the store of the running engine as it is.
    EXPECT_THROW(Driver{options}, std::logic_error);
    EXPECT_EQ(store().getInteger("lives"), 2);
}

TEST_F(Launch, RecordsHostCallsAndLinesOfAnyLength) {
    // 1000 characters and a final 1 show that formatting does not cut a long line short.
    const std::string longLine(1000, 'x');
    logDebug("%s%d", longLine.c_str(), 1);
    printLine("%d%%", 50);
    hostBridge().call({"Host", "submitScore", "(II)V"}, std::array{1, 42});
    EXPECT_THAT(events().log, testing::Contains(longLine + "1"));
    EXPECT_THAT(events().printed, ElementsAre("50%"));
    EXPECT_THAT(events().host, ElementsAre("submitScore(1,42)"));
}

TEST(DeviceLanguage, TheFirstLocaleVariableThatIsSetDecides) {
    struct Case {
        const char* all;
        const char* messages;
        const char* lang;
        Language expected;
    };
    // A null stands for an unset variable, and an empty one is passed over as well. C and POSIX
    // count as English. The language code is compared as a whole, so zhx is not Chinese.
    const Case cases[] = {
        {nullptr, nullptr, nullptr, Language::English},
        {nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
        {nullptr, nullptr, "de_DE@euro", Language::Other},
        {nullptr, "", "zh_TW", Language::Chinese},
        {"C", "zh_CN", "de_DE", Language::English},
        {"POSIX", nullptr, "de_DE", Language::English},
        {"en_GB.UTF-8", nullptr, "zh_CN", Language::English},
        {nullptr, "zhx_CN", nullptr, Language::Other},
    };
    const char* const names[] = {"LC_ALL", "LC_MESSAGES", "LANG"};
    std::vector<std::optional<std::string>> saved;
    for (const char* name : names) {
        const char* value = std::getenv(name);
        // Copied, because a later setenv may invalidate the pointer that getenv returned.
        saved.push_back(value ? std::optional<std::string>(value) : std::nullopt);
    }
    const auto put = [](const char* name, const char* value) {
        value ? setenv(name, value, 1) : unsetenv(name);
    };
    for (const auto& [all, messages, lang, expected] : cases) {
        put("LC_ALL", all);
        put("LC_MESSAGES", messages);
        put("LANG", lang);
        // EXPECT and not ASSERT, so that a failure still reaches the loop that restores the
        // variables.
        EXPECT_EQ(deviceLanguage(), expected)
            << (all ? all : "-") << " " << (messages ? messages : "-") << " " << (lang ? lang : "-");
    }
    for (std::size_t i = 0; i < saved.size(); ++i) {
        put(names[i], saved[i] ? saved[i]->c_str() : nullptr);
    }
}

} // namespace
} // namespace drova

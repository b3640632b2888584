/*
 * Runs the real level jobs on a temporary copy of the content and looks at the errors they report.
 * A test first edits a map or a table in the copy, then asks for the errors of the jobs it names.
 * The jobs are listed anew on each request, so edits have to be on disk by then.
 */
#include "pack/levels/LevelJobs.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <sstream>

#include "drive/TemporaryFolder.h"
#include "pack/Files.h"
#include "pack/Runner.h"
#include "pack/levels/LevelTable.h"

namespace drova::pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace fs = std::filesystem;

// A copy of the game's own sources, in which a test may break a map or a level.
class LevelJobs : public testing::Test {
protected:
    LevelJobs() {
        fs::copy(DROVA_CONTENT, content(), fs::copy_options::recursive);
        // Stands in for the packer that runJobs is given beside the ledger; its text does not
        // matter here.
        folder_.write("packer", "any edition");
    }

    fs::path content() const { return folder_.path() / "content"; }

    // Replaces the first match only. Text that is not found fails the test, so an edit cannot
    // silently come to nothing.
    void replaceIn(const std::string& name, const std::string& before, const std::string& after) const {
        std::string text = readFile(content() / name);
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos) << before;
        writeFile(content() / name, text.replace(at, before.size(), after));
    }

    // What stopped the jobs of those names.
    std::vector<std::string> errorsOf(const std::vector<std::string>& names) const {
        const Studio studio(content());
        std::vector<Job> jobs;
        addLevelJobs({content(), folder_.path() / "assets"}, studio, jobs);
        std::erase_if(jobs, [&](const Job& job) { return std::ranges::count(names, job.name) == 0; });
        // Catches a misspelt name, which would otherwise leave no job to run and so no error.
        EXPECT_EQ(jobs.size(), names.size());
        std::ostringstream progress;
        return runJobs(jobs, {folder_.path() / "ledger", folder_.path() / "packer"}, progress).errors;
    }

private:
    TemporaryFolder folder_;
};

TEST_F(LevelJobs, TheGamesOwnMapsAndTablesPack) {
    EXPECT_THAT(errorsOf({"paths/knot.json", "level/classic", "level/puzzle", "level/arcade"}), IsEmpty());
}

TEST_F(LevelJobs, ABrokenMapOrRowStopsThePackingWithItsFileAndTheReason) {
    replaceIn("maps/knot.map", "star 350 270\n", "");
    LevelTable table = parseLevelTable(Mode::Classic, "", readFile(content() / "levels/classic.levels"));
    // Rows count from 0 and levels from 1, so these are levels 7 and 41. Both faults must arrive
    // in the one error of the table's job.
    table.rows.at(6).speed = 90;
    table.rows.at(40).goals.push_back({Goal::Kind::Link, 5, 1});
    writeFile(content() / "levels/classic.levels", formatLevelTable(table));

    EXPECT_THAT(errorsOf({"paths/knot.json"}),
                ElementsAre(AllOf(HasSubstr("maps/knot.map: "), HasSubstr("three star points"))));
    EXPECT_THAT(errorsOf({"level/classic"}),
                ElementsAre(AllOf(HasSubstr("levels/classic.levels: "),
                                  HasSubstr("level 7: the speed must be 25 to 70"),
                                  HasSubstr("level 41: links are 2 to 4 long"))));
}

TEST_F(LevelJobs, ATableMustHoldEveryLevelThatTheGameOffers) {
    LevelTable table = parseLevelTable(Mode::Arcade, "", readFile(content() / "levels/arcade.levels"));
    table.rows.pop_back();
    writeFile(content() / "levels/arcade.levels", formatLevelTable(table));
    // With no names no job is left to run, so the exception has to come while the jobs are being
    // listed.
    EXPECT_THAT([&] { errorsOf({}); },
                testing::ThrowsMessage<SourceError>(HasSubstr("has 49 levels, but the game offers 50")));
}

} // namespace
} // namespace drova::pack

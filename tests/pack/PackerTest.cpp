/*
 * Builds small content folders, packs them and checks which jobs ran, what they wrote and which
 * errors they reported. Each call to pack reads the sources afresh, while the ledger in the
 * temporary folder stays and remembers earlier builds, so a test changes a source and packs again
 * to see what that sets off. The sources depend on one another through includes, shared frame
 * lists and the palette.
 */
#include <gmock/gmock.h>

#include <sstream>

#include "drive/TemporaryFolder.h"
#include "pack/PictureJobs.h"
#include "pack/Runner.h"
#include "support/FileContents.h"

namespace drova::pack {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// A content folder of its own, with a palette of two colours and a drawing of a plain box.
class Packer : public testing::Test {
protected:
    Packer() {
        folder_.write("packer", "first edition");
        write("palette", "# Two colours\nred #ff0000\nmaroon darken(red, 0.5)\n");
        draw("box.svg",
             R"(<default w="4" paint="{{red}}"/><rect width="9999" height="9999" fill="{{paint}}"/>)");
    }

    void write(const std::string& name, const std::string& text) { folder_.write("content/" + name, text); }

    // A square drawing, `w` across.
    void draw(const std::string& name, const std::string& body) {
        write(name,
              R"(<svg xmlns="http://www.w3.org/2000/svg" width="{{w}}" height="{{w}}">)" + body + "</svg>");
    }

    // The names of the jobs that ran. What stopped the build, if anything, is left in `errors`.
    std::vector<std::string> pack() {
        // Reading the recipes can throw a SourceError before any job starts. Faults inside jobs
        // come back from runJobs instead, and both end up in errors, which holds the outcome of
        // the latest call.
        const Folders folders{folder_.path() / "content", asset("")};
        std::vector<std::string> ran;
        try {
            const Studio studio(folders.content);
            std::vector<Job> jobs;
            addPictureJobs(folders, studio, jobs);
            for (Job& job : jobs) {
                // The original run is copied into the lambda before the assignment replaces it.
                // The name is noted before the work begins, so a job that fails still counts as
                // having run.
                job.run = [&ran, name = job.name, run = job.run] {
                    ran.push_back(name);
                    run();
                };
            }
            std::ostringstream progress;
            errors = runJobs(jobs, {folder_.path() / "ledger", folder_.path() / "packer"}, progress).errors;
        } catch (const SourceError& error) {
            errors = {error.what()};
        }
        return ran;
    }

    // The runner is given this file as the packer itself, so new contents must make all earlier
    // results stale.
    void rebuildPacker() { folder_.write("packer", "second edition"); }
    std::filesystem::path asset(const std::string& name) const { return folder_.path() / "assets" / name; }

    std::vector<std::string> errors;

private:
    TemporaryFolder folder_;
};

TEST_F(Packer, RepacksOnlyWhatDependsOnAChange) {
    draw("framed.svg", R"(<let w="8"/><include file="part.svg"/>)");
    draw("part.svg", "");
    // The frames get widths 2, 3 and 4, since n runs from 1 to 3.
    write("a.sheet", "sheet a.webp\nbox_{n=01..03}.png box.svg w={{n + 1}}");
    write("b.sheet", "sheet b.webp\nuse shared.frames");
    write("shared.frames", "framed.png framed.svg");
    write("c.files", "notes/c.txt c.txt");
    write("c.txt", "plain");
    EXPECT_THAT(pack(), ElementsAre("a.webp", "b.webp", "notes/c.txt"));
    EXPECT_THAT(contentsOf(asset("a.plist")), HasSubstr("<key>box_03.png</key>"));
    EXPECT_EQ(contentsOf(asset("notes/c.txt")), "plain");
    const std::string firstBytes = contentsOf(asset("a.webp"));

    write("c.txt", "plain");
    EXPECT_THAT(pack(), IsEmpty()) << "a file saved with the same bytes has not changed";
    // The change reaches b.webp through framed.svg, which includes this part. The box in a.webp
    // does not use it.
    draw("part.svg", "<g/>");
    EXPECT_THAT(pack(), ElementsAre("b.webp"));
    write("shared.frames", "renamed.png framed.svg");
    EXPECT_THAT(pack(), ElementsAre("b.webp"));
    // Red keeps its value and maroon disappears, yet both sheets are packed again, because
    // drawings depend on the palette as a whole. The copied text does not.
    write("palette", "red #ff0000");
    EXPECT_THAT(pack(), ElementsAre("a.webp", "b.webp"));
    // A missing output counts as a change even though the sources are the same.
    std::filesystem::remove(asset("a.plist"));
    EXPECT_THAT(pack(), ElementsAre("a.webp"));
    rebuildPacker();
    EXPECT_THAT(pack(), ElementsAre("a.webp", "b.webp", "notes/c.txt"));
    // Packing the same pictures again must give the same bytes.
    EXPECT_EQ(contentsOf(asset("a.webp")), firstBytes);

    write("c.files", "");
    pack();
    EXPECT_FALSE(std::filesystem::exists(asset("notes/c.txt"))) << "nothing packs it any more";
    EXPECT_THAT(errors, IsEmpty());
}

TEST_F(Packer, AFaultySourceStopsTheBuildWithItsNameAndTheReason) {
    draw("unclosed.svg", "\n<g>");
    draw("misspelt.svg", R"(<rect fill="{{rde}}"/>)");
    draw("outer.svg", R"(<include file="misspelt.svg"/>)");
    draw("endless.svg", R"(<include file="endless.svg"/>)");
    draw("badge.svg", R"(<default icon="star"/><include file="icons/{{icon}}.svg"/>)");
    // This list is harmless until a sheet uses it, and then its x.png clashes with the sheet's
    // own.
    write("shared.frames", "x.png box.svg");

    const struct {
        const char *frames, *file, *reason;
    } kFaults[] = {
        {"x.png absent.svg", "absent.svg", "cannot be read"},
        {"x.png unclosed.svg", "unclosed.svg", "line 2"},
        {"x.png outer.svg", "misspelt.svg", "\"rde\" is neither"},
        {"x.png endless.svg", "endless.svg", "includes itself"},
        {"x.png badge.svg icon=stra", "badge.svg",
         "includes icons/stra.svg, which is not there, while drawing x.png for"},
        {"x.png box.svg w=0", "box.svg", "cannot be 0 x 0"},
        {"x.png @nobody", "a.sheet", "no painter @nobody"},
        {"x.png box.svg w", "a.sheet", "line 2: expected name=value"},
        {"x_{n=3..1}.png box.svg", "a.sheet", "counts backwards"},
        {"x_{n=1..3}.png box.svg\nx_2.png box.svg", "a.sheet", "line 3: the name x_2.png is repeated"},
        {"x.png box.svg\nuse shared.frames", "shared.frames", "x.png is repeated"},
        {"x_{n=1..2}.png box.svg w={{1020 + n * 2}}", "a.sheet", "do not fit"},
    };
    for (const auto& [frames, file, reason] : kFaults) {
        write("a.sheet", std::string("sheet a.webp\n") + frames);
        // A failed build must not be remembered as done, or the second attempt would pass without
        // a word.
        for (const char* attempt : {"at first", "when tried again"}) {
            pack();
            EXPECT_THAT(errors, ElementsAre(AllOf(HasSubstr(std::string(file) + ": "), HasSubstr(reason))))
                << frames << ' ' << attempt;
        }
    }
}

TEST_F(Packer, TwoRecipesCannotMakeTheSameFile) {
    write("a.files", "x.png box.svg");
    write("b.files", "x.png box.svg paint={{maroon}}");
    // The clash is found before any job runs, so neither recipe writes the file.
    EXPECT_THAT(pack(), IsEmpty());
    EXPECT_THAT(errors, ElementsAre(HasSubstr("x.png: is packed twice")));
}

} // namespace
} // namespace drova::pack

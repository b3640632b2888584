/*
 * Lists the jobs that cut fonts down and those that copy the texts belonging to the Chinese one. A
 * font is not opened while the jobs are listed, but only when its job runs. The name serves both
 * as the job's name and as the output's path under the assets folder.
 */
#include "pack/TrueTypeJobs.h"

#include "pack/Files.h"
#include "pack/Typeface.h"

namespace drova::pack {

namespace {

Job subsetJob(const Folders& folders, const std::filesystem::path& source, const std::string& name,
              const std::u32string& characters) {
    const std::filesystem::path output = folders.assets / name;
    // Captures copies, because the job runs after these arguments are gone.
    return {name, {source}, {output}, [=] {
                writeFile(output, blaming(source, [&] { return Typeface(source).subset(characters); }));
            }};
}

std::u32string printableAscii() {
    std::u32string characters;
    // Includes both ends, which makes 95 characters.
    for (char32_t character = U' '; character <= U'~'; ++character) {
        characters += character;
    }
    return characters;
}

} // namespace

void addTrueTypeJobs(const Folders& folders, std::vector<Job>& jobs) {
    // These are the names by which the screens ask for a font. Each is the game's own typeface.
    for (const char* name : {"fonts/Marker Felt.ttf", "fonts/MarkerFelt.ttf", "Arial"}) {
        jobs.push_back(subsetJob(folders, DROVA_TYPEFACE, name, printableAscii()));
    }
    jobs.push_back(subsetJob(folders, DROVA_CHINESE_TYPEFACE, "fonts/SIMLI.TTF", U"选择关卡"));
    jobs.push_back(copyJob(folders, DROVA_CHINESE_NOTICE, "fonts/MicroHei-notice.txt"));
    jobs.push_back(copyJob(folders, DROVA_CHINESE_LICENCE, "fonts/MicroHei-licence.txt"));
}

} // namespace drova::pack

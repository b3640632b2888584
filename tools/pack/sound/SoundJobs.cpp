/*
 * Turns every sound found in the score files into a job that plays and writes it. Scores are read
 * while the jobs are being listed, so a mistake in the notation shows up before any of them runs.
 */
#include "pack/sound/SoundJobs.h"

#include "pack/Files.h"
#include "pack/sound/SoundFile.h"

namespace drova::pack {

void addSoundJobs(const Folders& folders, std::vector<Job>& jobs) {
    const std::filesystem::path instruments = folders.content / "sound/instruments.txt";
    for (const std::filesystem::path& source : findFiles(folders.content, ".score")) {
        for (const Score& score : readScores(instruments, source)) {
            const std::filesystem::path output = folders.assets / score.file;
            // The job copies the score and paths, since the loops' variables are gone when it
            // runs.
            jobs.push_back({score.file, {instruments, source}, {output}, [=] {
                                const Recording recording = perform(score);
                                if (recording.empty()) {
                                    throw SourceError(source, score.file + " is silent");
                                }
                                writeSoundFile(output, recording);
                            }});
        }
    }
}

} // namespace drova::pack

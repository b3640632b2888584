/*
 * Reads how much memory a program holds, for the game after play and for an empty window. Each
 * program runs as a child process that takes commands through one pipe and answers in lines
 * through another. Waiting for the answer puts the reading after the work. The megabytes travel
 * through SetIterationTime as if they were seconds, and the flags set by memoryFigure have them
 * printed as memory.
 */
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <fstream>

#include "Figure.h"
#include "drive/TemporaryFolder.h"
#include "engine/core/Log.h"
#include "services/Layout.h"

namespace drova {
namespace {

/// One of the build's programs, kept running so that its memory can be read between two commands.
class Program {
public:
    Program(const std::string& name, std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), DROVA_BUILD_FOLDER "/" + name);
        // These pointers lead into the strings of arguments, so they are taken only after the
        // insertion above, which may move the strings. posix_spawn needs the null at the end.
        std::vector<char*> argv;
        for (std::string& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);

        std::array<int, 2> in{};
        std::array<int, 2> out{};
        // The child keeps only the two ends duplicated onto its standard streams, as the copies do
        // not carry O_CLOEXEC. If it inherited the writing end of its own input, it would never
        // see that input end.
        if (pipe2(in.data(), O_CLOEXEC) != 0 || pipe2(out.data(), O_CLOEXEC) != 0) {
            throw std::runtime_error("no pipe to " + name);
        }
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        const int failure = posix_spawn(&id_, argv[0], &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (failure != 0) {
            throw std::runtime_error("cannot start " + name);
        }
        // The child has its own copies of these ends. While this process held the writing end of
        // the output, awaitLine could not notice that the child had gone.
        close(in[0]);
        close(out[1]);
        input_ = fdopen(in[1], "w");
        output_ = fdopen(out[0], "r");
    }

    // Closing the input tells the child that no more commands come, and waitpid then blocks until
    // it exits. The output stays open until then, so that a last line still has a reader.
    ~Program() {
        std::fclose(input_);
        waitpid(id_, nullptr, 0);
        std::fclose(output_);
    }

    // Counts on one line of answer for each command; more or fewer would put later answers out of
    // step. Without the flush the command could stay in the buffer while both sides wait.
    void tell(const std::string& command) {
        std::fprintf(input_, "%s\n", command.c_str());
        std::fflush(input_);
        awaitLine();
    }

    void awaitLine() {
        // The end of the output also ends the wait, so a child that died does not block it.
        for (int read = 0; read != '\n' && read != EOF;) {
            read = std::fgetc(output_);
        }
    }

    double residentMegabytes() const {
        double pages = 0;
        // The second number is the resident size, and reading it overwrites the first, the total
        // size. 25600 pages of 4096 bytes give 100 MB.
        std::ifstream(formatText("/proc/%d/statm", id_)) >> pages >> pages;
        return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024 * 1024);
    }

private:
    pid_t id_ = 0;
    std::FILE* input_ = nullptr;
    std::FILE* output_ = nullptr;
};

void emptyWindow(benchmark::State& state) {
    for (auto _ : state) {
        Program window("drova-empty-window", {});
        window.awaitLine();
        state.SetIterationTime(window.residentMegabytes());
    }
}

/// On a later launch, in a Classic level, which loads the most pictures, entered from the menu.
template <int screenChanges>
void inPlay(benchmark::State& state) {
    constexpr std::array kRound{"menu",           "puzzle-seasons", "puzzle-levels", "puzzle",
                                "statistics",     "arcade-records", "arcade",        "classic-seasons",
                                "classic-levels", "classic"};
    const TemporaryFolder data;
    // Makes the launches below later ones. This program is a temporary, so it has exited before
    // the loop starts.
    Program("drova-drive", {"--data", data.path()}).tell("step 20");

    for (auto _ : state) {
        Program game("drova-drive", {"--data", data.path()});
        game.tell("step 90");
        for (int change = 0; change < screenChanges; ++change) {
            for (const char* key : {"classical_current_level", "current_level_id", "arcade_current_level"}) {
                // The level goes up by one after each round of ten screens: changes 0 to 9 use
                // level 2, 170 to 179 use level 19, and 180 starts again at 2.
                game.tell(formatText("set %s %d", key, 2 + change / 10 % 18));
            }
            game.tell(formatText("open %s", kRound[change % kRound.size()]));
            game.tell("step 2");
            game.tell("events");
        }
        // The same ending for every number of changes, so that the readings differ only by what
        // went before.
        game.tell("set classical_current_level 2");
        game.tell("set game_mode 2");
        game.tell("open menu");
        game.tell("step 2");
        game.tell(formatText("tap %d %d", Layout::MENU_BUTTON_TOP_X, Layout::MENU_BUTTON_TOP_Y));
        game.tell("step 300");
        state.SetIterationTime(game.residentMegabytes());
    }
}

Figure memoryFigure(Figure figure) {
    figure.manualTime = figure.runsOnce = figure.isMemory = true;
    return figure;
}

// In the second row the floor is the same work with fewer changes, so memory that stays flat shows
// as a ratio near 1.0.
const bool added =
    addFigure(memoryFigure(
        {"Memory in play", inPlay<0>, "an empty SDL window", emptyWindow, "within 80 MB of the floor"})) &&
    addFigure(memoryFigure({"Memory after 500 screen changes", inPlay<500>, "after 50", inPlay<50>, "flat"}));

} // namespace
} // namespace drova

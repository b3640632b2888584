/*
 * Runs another program with its standard streams tied to files in a temporary folder, and polls
 * for its end. The constructor starts it, and isRunning() is the one place that collects its
 * status. wait() and the destructor go through isRunning(), so they work in either order.
 */
#include "support/Process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

namespace drova {

using namespace std::chrono_literals;

Process::Process(std::vector<std::string> command, std::string_view input) {
    std::vector<char*> arguments;
    for (std::string& word : command) {
        arguments.push_back(word.data());
    }
    // The spawned program's argument list has to end with a null pointer.
    arguments.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Each file is written before the start, because the child opens it without O_CREAT.
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, streams_.write("input", input).c_str(), O_RDONLY,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, streams_.write("output", "").c_str(), O_WRONLY,
                                     0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, streams_.write("errors", "").c_str(), O_WRONLY,
                                     0);
    const int error = posix_spawnp(&id_, arguments[0], &actions, nullptr, arguments.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp() returns its error and does not report it through errno.
    if (error != 0) {
        throw std::system_error(error, std::generic_category(), command[0]);
    }
}

Process::~Process() {
    if (isRunning()) {
        kill(id_, SIGKILL);
        // A killed child stays a zombie until its status is collected.
        wait();
    }
}

bool Process::isRunning() {
    constexpr int kSignalled = 128;
    int status = 0;
    // Once the status is kept, waitpid() is not called again, since the system may give the id to
    // another process. SIGKILL is signal 9, so it gives 137.
    if (!status_ && waitpid(id_, &status, WNOHANG) == id_) {
        status_ = WIFEXITED(status) ? WEXITSTATUS(status) : kSignalled + WTERMSIG(status);
    }
    return !status_;
}

int Process::wait() {
    eventually([this] { return !isRunning(); });
    return status_.value_or(-1);
}

bool eventually(const std::function<bool()>& condition) {
    const auto limit = std::chrono::steady_clock::now() + 120s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > limit) {
            return false;
        }
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

} // namespace drova

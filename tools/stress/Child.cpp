/*
 * Runs work in a forked copy of the process. The copy exits inside the constructor, and only the
 * parent returns from it. Each later question goes through collect, which keeps the wait status
 * for the next.
 */
#include "stress/Child.h"

#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <system_error>

namespace drova::stress {

namespace {

constexpr unsigned kLongestLifeSeconds = 600;

[[noreturn]] void live(const std::function<void()>& work) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    alarm(kLongestLifeSeconds);
    int status = EXIT_SUCCESS;
    try {
        work();
    } catch (const std::exception& fault) {
        std::fprintf(stderr, "%s\n", fault.what());
        status = EXIT_FAILURE;
    }
    std::exit(status); // Not _exit: leaks are looked for on the way out.
}

} // namespace

void require(bool holds, const std::string& otherwise) {
    if (!holds) {
        throw Fault(otherwise);
    }
}

Child::Child(const std::function<void()>& work) {
    // Text still buffered here would be copied by fork and printed by both processes.
    std::fflush(nullptr);
    id_ = fork();
    if (id_ < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (id_ == 0) {
        live(work);
    }
}

bool Child::isRunning() {
    collect(WNOHANG);
    return !status_;
}

bool Child::succeeds() {
    collect(0);
    // Zero is a normal exit with status 0; an exit with 1 gives 256, a death by SIGKILL 9.
    return status_ == 0;
}

bool Child::kill() {
    // Once reaped, the id may pass to another process, so it must not be signalled.
    if (!isRunning()) {
        return false;
    }
    ::kill(id_, SIGKILL);
    collect(0);
    return status_ && WIFSIGNALED(*status_) && WTERMSIG(*status_) == SIGKILL;
}

void Child::collect(int waitOptions) {
    if (int status = 0; !status_ && waitpid(id_, &status, waitOptions) == id_) {
        status_ = status;
    }
}

} // namespace drova::stress

/*
 * Forks processes that draw task indices from a shared counter and write their results into a
 * shared mapping, while the parent polls them, shows progress and at last copies the bytes out.
 * Tasks need no sending, since a child starts with a copy of the parent's memory, but whatever it
 * changes outside the shared arrays is lost when it ends. The caller gets results when all workers
 * have exited with status zero, and otherwise an exception.
 */
#include "tune/Workers.h"

#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <iostream>
#include <map>
#include <system_error>
#include <thread>
#include <utility>

namespace drova::tune {

namespace {

using namespace std::chrono_literals;

/// Zeroed memory that stays common to a process and those that it forks.
template <class T>
class SharedArray {
public:
    explicit SharedArray(std::size_t count) {
        void* memory =
            mmap(nullptr, count * sizeof(T), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED) {
            throw std::system_error(errno, std::generic_category(), "mmap");
        }
        items = {static_cast<T*>(memory), count};
    }
    ~SharedArray() { munmap(items.data(), items.size_bytes()); }
    SharedArray(const SharedArray&) = delete;
    SharedArray& operator=(const SharedArray&) = delete;

    std::span<T> items;
};

/// Runs the work in a new process, which never returns to the caller's code.
pid_t startProcess(const std::function<void()>& work) {
    const pid_t child = fork();
    if (child < 0) {
        throw std::system_error(errno, std::generic_category(), "fork");
    }
    if (child > 0) {
        return child;
    }
    try {
        work();
    } catch (const std::exception& error) {
        std::cerr << "\nerror: " << error.what() << '\n';
        _exit(EXIT_FAILURE);
    }
    // _exit skips the destructors and exit handlers that the child inherited from its parent.
    _exit(EXIT_SUCCESS);
}

} // namespace

void Workers::run(std::size_t tasks, std::span<std::byte> results, const Perform& perform,
                  const NameOf& nameOf) const {
    // mmap rejects a length of zero, and tasks - 1 below would wrap around.
    if (tasks == 0) {
        return;
    }
    const unsigned workers = std::max(count_, 1U);
    const SharedArray<std::byte> sharedResults(results.size());
    const SharedArray<std::size_t> taskOfWorker(workers);
    const SharedArray<std::atomic<std::size_t>> counters(2);
    auto& taken = counters.items[0];
    auto& done = counters.items[1];

    std::map<pid_t, unsigned> running;
    for (unsigned worker = 0; worker < workers; ++worker) {
        const auto work = [&] {
            // The index goes into shared memory before the work starts, so the parent can name the
            // task of a worker that crashed. With 3 tasks, a worker that draws 3 or more stops.
            for (std::size_t& task = taskOfWorker.items[worker]; (task = taken++) < tasks; ++done) {
                perform(task, sharedResults.items);
            }
        };
        running[startProcess(work)] = worker;
    }

    std::string failed;
    const auto hasEnded = [&](const auto& entry) {
        int status = 0;
        if (waitpid(entry.first, &status, WNOHANG) == 0) {
            return false;
        }
        if (status != 0) {
            failed = nameOf(std::min(taskOfWorker.items[entry.second], tasks - 1));
            // An exhausted counter lets the other workers finish their current task but start no
            // more.
            taken = tasks;
        }
        return true;
    };
    // Starting from a count that cannot be reached makes the first pass print even a zero. Ended
    // workers are collected before the count is read, so the last pass shows the final total.
    for (std::size_t shown = tasks + 1; !running.empty(); std::this_thread::sleep_for(50ms)) {
        std::erase_if(running, hasEnded);
        if (const std::size_t now = done; now != std::exchange(shown, now)) {
            std::cerr << '\r' << activity_ << ": " << now << " of " << tasks << std::flush;
        }
    }
    std::cerr << '\n';
    if (!failed.empty()) {
        throw std::runtime_error(activity_ + " failed at " + failed);
    }
    std::ranges::copy(sharedResults.items, results.begin());
}

} // namespace drova::tune

#pragma once

#include <cstring>
#include <functional>
#include <span>
#include <string>
#include <type_traits>
#include <vector>

namespace drova::tune {

/// Shares tasks out among worker processes, since a process can run only one game at a time, and shows a
/// progress line meanwhile.
class Workers {
public:
    Workers(std::string activity, unsigned count) : activity_(std::move(activity)), count_(count) {}

    /// The results of the work for each task, in the tasks' order. Throws std::runtime_error, naming the
    /// task, when a worker fails or crashes.
    template <class Task, class Work>
    auto map(const std::vector<Task>& tasks, Work work) const {
        using Result = std::invoke_result_t<Work, const Task&>;
        static_assert(std::is_trivially_copyable_v<Result>, "a result crosses from one process to another");
        std::vector<Result> results(tasks.size());
        const auto perform = [&](std::size_t task, std::span<std::byte> all) {
            const Result result = work(tasks[task]);
            std::memcpy(&all[task * sizeof(Result)], &result, sizeof(Result));
        };
        run(tasks.size(), std::as_writable_bytes(std::span(results)), perform,
            [&](std::size_t task) { return tasks[task].name(); });
        return results;
    }

private:
    using Perform = std::function<void(std::size_t task, std::span<std::byte> results)>;
    using NameOf = std::function<std::string(std::size_t task)>;

    void run(std::size_t tasks, std::span<std::byte> results, const Perform& perform,
             const NameOf& nameOf) const;

    std::string activity_;
    unsigned count_;
};

} // namespace drova::tune

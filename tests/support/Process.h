#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "drive/TemporaryFolder.h"
#include "support/FileContents.h"

namespace drova {

/// Another program, with its output kept. It is killed if it still runs when this goes.
class Process {
public:
    /// Start the command with "env" to change its environment or its working folder.
    explicit Process(std::vector<std::string> command, std::string_view input = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    pid_t id() const { return id_; }
    bool isRunning();

    /// Its exit status; 128 and the signal's number if one ended it; -1 if it never ends.
    int wait();

    std::string output() const { return contentsOf(streams_.path() / "output"); }
    std::string errors() const { return contentsOf(streams_.path() / "errors"); }

private:
    TemporaryFolder streams_;
    pid_t id_ = 0;
    std::optional<int> status_;
};

/// Waits in real time for something that another program does. The limit is there only to end a failing test.
bool eventually(const std::function<bool()>& condition);

} // namespace drova

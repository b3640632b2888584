#pragma once

#include <jni.h>

#include "engine/core/HostBridge.h"

namespace drova {

/// Calls the static methods of the Java activity that loaded the game.
///
/// A method that is missing or throws is skipped, and leaves no exception pending.
class JavaHost : public HostBridge {
public:
    explicit JavaHost(JavaVM& machine) : machine_(machine) {}

    std::optional<int> call(const HostMethod& method, std::span<const int> arguments) override;

private:
    JavaVM& machine_;
};

} // namespace drova

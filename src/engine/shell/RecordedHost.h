#pragma once

#include "engine/core/HostBridge.h"
#include "engine/core/Journal.h"

namespace drova {

/// Passes each call on to the real host, and writes it in the journal.
class RecordedHost : public HostBridge {
public:
    RecordedHost(HostBridge& host, Journal& journal) : host_(host), journal_(journal) {}

    std::optional<int> call(const HostMethod& method, std::span<const int> arguments) override {
        journal_.hostCall(describeCall(method, arguments));
        return host_.call(method, arguments);
    }

private:
    HostBridge& host_;
    Journal& journal_;
};

} // namespace drova

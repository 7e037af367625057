#pragma once

#include <string>
#include <vector>

#include "named_event_manager.h"

namespace keswin::ftp::testing {

/// An event manager that only records what is fired on "RecordRawCommandEvent": the macro lines a
/// recorder would receive.
class RecordingEventManager final : public keswin::testing::NamedEventManager {
public:
    std::vector<std::string> lines;

protected:
    void OnFire(const std::string& name, EventBlock* block) override {
        if (name == "RecordRawCommandEvent" && block)
            lines.emplace_back(reinterpret_cast<const char*>(block->arg));
    }
};

}  // namespace keswin::ftp::testing

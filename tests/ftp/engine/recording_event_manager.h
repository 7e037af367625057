#pragma once

#include <map>
#include <string>
#include <vector>

#include "interfaces/event_manager.h"

namespace keswin::ftp::testing {

/// An event manager that only records what is fired on "RecordRawCommandEvent": the macro lines a
/// recorder would receive.
class RecordingEventManager final : public IEventManager {
public:
    HRESULT QueryInterface(const Guid&, void** out) override {
        *out = nullptr;
        return -1;
    }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    int GetEvent(EventHandle* out, const std::string& name) override {
        auto [it, added] = events_.emplace(name, events_.size() + 1);
        *out = it->second;
        return kEventOk;
    }
    int GetEventWithDefault(EventHandle* out, const std::string& name, CEventHandler*) override {
        return GetEvent(out, name);
    }
    int AddHandler(EventHandle*, const std::string&, int, CEventHandler*) override { return kEventOk; }
    int ClearDefaultHandler(EventHandle, CEventHandler*) override { return kEventOk; }
    int RemoveHandler(EventHandle, CEventHandler*) override { return kEventOk; }
    int Fire(EventHandle event, std::uint32_t, void* param) override {
        if (event == events_["RecordRawCommandEvent"]) {
            auto* block = static_cast<EventBlock*>(param);
            lines.emplace_back(reinterpret_cast<const char*>(block->arg));
        }
        return kEventOk;
    }
    int SetGlobalHandler(CEventHandler*) override { return kEventOk; }
    int ClearGlobalHandler(CEventHandler*) override { return kEventOk; }
    int HasGlobalHandler() override { return 0; }
    std::uint32_t GetGlobalMask() override { return 0; }

    std::vector<std::string> lines;

private:
    std::map<std::string, EventHandle> events_;
};

}  // namespace keswin::ftp::testing

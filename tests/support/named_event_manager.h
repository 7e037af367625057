#pragma once

#include <map>
#include <string>

#include "interfaces/event_manager.h"

namespace keswin::testing {

/// An event manager for tests that stand in for a session's: each event name gets a handle of its
/// own, handlers are accepted and never called, and each firing reaches `OnFire` with its name.
class NamedEventManager : public IEventManager {
public:
    HRESULT QueryInterface(const Guid&, void** out) override {
        *out = nullptr;
        return -1;
    }
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    int GetEvent(EventHandle* out, const std::string& name) override {
        auto [it, added] = handles_.emplace(name, handles_.size() + 1);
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
        for (const auto& [name, handle] : handles_) {
            if (handle != event) continue;
            OnFire(name, static_cast<EventBlock*>(param));
            break;
        }
        return kEventOk;
    }
    int SetGlobalHandler(CEventHandler*) override { return kEventOk; }
    int ClearGlobalHandler(CEventHandler*) override { return kEventOk; }
    int HasGlobalHandler() override { return 0; }
    std::uint32_t GetGlobalMask() override { return 0; }

protected:
    /// A firing of the event `name`; `block` is its parameter block, or null.
    virtual void OnFire(const std::string& name, EventBlock* block) = 0;

private:
    std::map<std::string, EventHandle> handles_;
};

}  // namespace keswin::testing

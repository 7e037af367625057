#pragma once

#include <atomic>

#include "platform/module_loader.h"

namespace keswin {

/// The counts of one module: objects it has handed out that are still alive, and server locks
/// (`IClassFactory::LockServer`). `DllCanUnloadNow` answers from them. One per module, made when the
/// module is attached.
class CModuleObject {
public:
    explicit CModuleObject(ModuleInstance* instance = nullptr) : instance_(instance) {}

    void ObjectCreated() { live_objects_.fetch_add(1, std::memory_order_relaxed); }
    void ObjectDestroyed() { live_objects_.fetch_sub(1, std::memory_order_acq_rel); }
    void Lock() { locks_.fetch_add(1, std::memory_order_relaxed); }
    void Unlock() { locks_.fetch_sub(1, std::memory_order_acq_rel); }

    int LiveObjects() const { return live_objects_.load(std::memory_order_acquire); }
    int Locks() const { return locks_.load(std::memory_order_acquire); }
    bool CanUnload() const { return LiveObjects() == 0 && Locks() == 0; }

    ModuleInstance* Instance() const { return instance_.load(std::memory_order_acquire); }
    void SetInstance(ModuleInstance* instance) { instance_.store(instance, std::memory_order_release); }

private:
    std::atomic<int> live_objects_{0};
    std::atomic<int> locks_{0};
    std::atomic<ModuleInstance*> instance_;
};

}  // namespace keswin

#include "interfaces/host_application.h"

#include <atomic>

namespace keswin {

namespace {
std::atomic<IHostApplication*> g_host{nullptr};
}

IHostApplication* CurrentHostApplication() {
    return g_host.load(std::memory_order_acquire);
}

void InstallHostApplication(IHostApplication* host) {
    g_host.store(host, std::memory_order_release);
}

}  // namespace keswin

/*
 * Routes requests to the installed host services or, when none are installed, to a default object
 * built on first use. Host makes that choice anew on each call, so a reference kept by a caller
 * does not follow a later InstallHostServices.
 */
#include "utility/host_services.h"

#include <atomic>

#include "platform/files.h"

namespace keswin {

namespace {

HostServices& DefaultServices() {
    static HostServices services;
    return services;
}

// Not owned; null selects the default object.
std::atomic<HostServices*> g_installed{nullptr};

}  // namespace

std::string HostServices::GetVersionId() {
    return "7.0";
}

std::filesystem::path HostServices::GetFolder(HostFolder kind, const std::filesystem::path& default_folder) {
    const auto base = files::UserDataDir();
    switch (kind) {
        case HostFolder::FileDialogs:
            return base;
        case HostFolder::UserKeyboardMaps:
            return base / "maps";
        case HostFolder::WorkgroupKeyboardMaps:
            return base / "workgroup" / "maps";
        case HostFolder::UserMacros:
            return base / "macros";
        case HostFolder::WorkgroupMacros:
            return base / "workgroup" / "macros";
    }
    // Reached just for a kind outside the cases above, such as 3; the named kinds ignore
    // default_folder.
    return default_folder.empty() ? base : default_folder;
}

std::filesystem::path HostServices::GetProgramFolder() {
    return files::ProgramDir();
}

bool HostServices::IsNoPromptMode() {
    return false;
}

HostServices& Host() {
    // Acquire pairs with the release store in InstallHostServices, so a thread that sees the
    // pointer also sees the object as it was set up before installation.
    HostServices* installed = g_installed.load(std::memory_order_acquire);
    return installed ? *installed : DefaultServices();
}

void InstallHostServices(HostServices* services) {
    g_installed.store(services, std::memory_order_release);
}

void NotifyDocumentCreated(void* document) {
    Host().NotifyDocumentCreated(document);
}

void NotifyDocumentDestroyed(void* document) {
    Host().NotifyDocumentDestroyed(document);
}

}  // namespace keswin

#include "comm/base/drivers/driver_library.h"

#include <dlfcn.h>

#include "platform/files.h"
#include "platform/profile.h"

namespace keswin::comm {

std::filesystem::path ConfiguredDriverFile(const std::string& name) {
    const auto folder = files::UserDataDir();
    const auto file = files::FindNoCase(folder, "drivers.ini").value_or(folder / "drivers.ini");
    return GetPrivateProfileString("Drivers", name, "", file);
}

CDriverLibrary::CDriverLibrary(std::string name, std::string default_file) : name_(std::move(name)) {
    file_ = ConfiguredDriverFile(name_);
    if (file_.empty()) file_ = default_file;
    // A driver's library keeps its own symbols to itself, as a module does.
    handle_ = ::dlopen(file_.c_str(), RTLD_NOW | RTLD_LOCAL);
}

CDriverLibrary::~CDriverLibrary() {
    // Drivers may keep threads of their own: the library stays loaded for the process.
}

void* CDriverLibrary::FindSymbol(const char* symbol) const {
    return handle_ ? ::dlsym(handle_, symbol) : nullptr;
}

}  // namespace keswin::comm

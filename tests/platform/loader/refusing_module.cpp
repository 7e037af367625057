// A test module that loads a module of its own folder while it starts and then refuses to start.
#include "platform/export.h"
#include "platform/module_loader.h"

KESWIN_EXPORT bool ModuleEntry(keswin::ModuleInstance* instance, keswin::ModuleReason reason) {
    if (reason != keswin::ModuleReason::ProcessAttach) return true;
    keswin::ModuleLoader::Load(instance->Path().parent_path() / "NestedModule.so");
    return false;
}

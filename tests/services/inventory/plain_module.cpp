// A test module without registration exports: the inventory registers it generically. It logs its
// attaches like the counted module.
#include <fstream>

#include "platform/export.h"
#include "platform/files.h"
#include "platform/module_loader.h"

KESWIN_EXPORT bool ModuleEntry(keswin::ModuleInstance* instance, keswin::ModuleReason reason) {
    if (reason == keswin::ModuleReason::ProcessAttach) {
        std::ofstream(keswin::files::UserDataDir() / "attach.log", std::ios::app)
            << instance->FileName() << "\n";
    }
    return true;
}

// A test module that registers itself and writes a line to "attach.log" in the user data folder each
// time it is attached, so that tests can count the loads of a scan.
#include <fstream>

#include "platform/files.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr Guid kCountedClass = MakeGuid("{5E1F0C01-7A3B-4C2D-9E8F-102030405060}");

constexpr StringEntry kStrings[] = {{1, "Counted test module"}};

constexpr ModuleRegistrationRecord kRecords[] = {
    {&kCountedClass, "Counted", "Test\\Counted", "Counted test module", -1, "Test\\Counted", 1},
};

bool LogAttach(ModuleInstance* instance) {
    std::ofstream(files::UserDataDir() / "attach.log", std::ios::app) << instance->FileName() << "\n";
    return true;
}

constexpr ModuleDefinition kModule{.records = kRecords, .strings = kStrings, .on_attach = &LogAttach};

}  // namespace

KESWIN_DEFINE_PLAIN_MODULE(kModule)

// Module Quorran: the SNA APPC communication method.
#include "comm/appc/comm_appc.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::appc;

constexpr StringEntry kStrings[] = {
    {529, "Microsoft SNA Server Properties"},
    {554, "Connection|Communication Method Properties"},
    {555, "Microsoft SNA Server &Properties...\tAlt+N"},
    {556, "Microsoft SNA Server connection"},
    {557, "default remote LU"},
    {5119, "msapcenu.hlp"},
};

constexpr ModuleRegistrationRecord kRecords[] = {{&CLSID_CommMSAppc, "CommMSAppc", "CommMethod\\MSAPPC",
                                                  "Microsoft SNA Server Communication Method", 7,
                                                  "CommMethod\\MSAPPC", 556}};
constexpr ModuleClass kClasses[] = {{&CLSID_CommMSAppc, &CConversation::Create, false}};
const ModuleDefinition kModule{.records = kRecords, .classes = kClasses, .strings = kStrings};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)

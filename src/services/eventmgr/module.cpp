// The module Wendle: the event manager's class.
#include "services/eventmgr/event_manager.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_EventManager, "EventManager", "EventManager", "Event manager module", -1, nullptr, 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_EventManager, &eventmgr::CEventManager::Create, false},
};

constexpr ModuleDefinition kModule{.records = kRecords, .classes = kClasses};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)

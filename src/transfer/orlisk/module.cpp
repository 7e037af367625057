// Module Orlisk: the IND$FILE file transfer method.
#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/xfer_ob.h"
#include "transfer/orlisk/orlisk_strings.h"
#include "transfer/orlisk/ui/orlisk_ui.h"
#include "transfer/orlisk/xfer_orlisk.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;
using namespace keswin::orlisk;

HRESULT CreateXferOb(IUnknown* outer, const Guid& iid, void** out) {
    static const xfer::XferObDescription description{"ORLISK", [] { return std::make_unique<CXferOrlisk>(); },
                                                     [] { return &ThisModule().Module(); }};
    return xfer::CXferOb::Create(description, outer, iid, out);
}

constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_IndFileTransfer, "TransferIND$FILE", "TransferMethod\\IND$FILE", "IND$FILE file transfer method",
     -1, kOrliskResourceKey, 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_IndFileTransfer, &CreateXferOb, false},
};

bool Attach(ModuleInstance*) {
    RegisterStringTable(kOrliskResourceKey, xfer::XferFrameworkStrings());
    InstallOrliskUi();
    return true;
}

void Detach() {
    RemoveOrliskUi();
    UnregisterStringTable(kOrliskResourceKey, xfer::XferFrameworkStrings());
}

const ModuleDefinition kModule{.records = kRecords,
                               .classes = kClasses,
                               .strings = OrliskStringTable(),
                               .resource_module = true,
                               .on_attach = &Attach,
                               .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)

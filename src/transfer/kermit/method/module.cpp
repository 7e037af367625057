// The module kermit: the Kermit transfer method's COM object.
#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/ui/xfer_progress_dlg.h"
#include "transfer/framework/xfer_ob.h"
#include "transfer/kermit/command/kermit_texts.h"
#include "transfer/kermit/method/kermit_method.h"
#include "transfer/kermit/ui/kermit_dialogs.h"
#include "utility/module_frame.h"

namespace {

using namespace keswin;

// The description is built once, on the first call, and used for all later objects. Its first
// function makes a new CKermitMethod each time it is called, and its second supplies this module.
HRESULT CreateKermit(IUnknown* outer, const Guid& iid, void** out) {
    static const xfer::XferObDescription description{
        "KERMIT",
        [] { return std::unique_ptr<xfer::CXferTransferBase>(std::make_unique<kermit::CKermitMethod>()); },
        [] { return &ThisModule().Module(); }};
    return xfer::CXferOb::Create(description, outer, iid, out);
}

// The class id here has to match the one in kClasses: this table describes the registration, the
// other names the function that creates the object.
constexpr ModuleRegistrationRecord kRecords[] = {
    {&CLSID_KermitTransfer, "TransferKermit", kermit::kKermitResourceKey, "Kermit file transfer method", -1,
     kermit::kKermitResourceKey, 0},
};

constexpr ModuleClass kClasses[] = {
    {&CLSID_KermitTransfer, &CreateKermit, false},
};

// The framework's texts (progress dialog, file dialog) live under the module's key too.
bool Attach(ModuleInstance*) {
    RegisterStringTable(kermit::kKermitResourceKey, xfer::XferFrameworkStrings());
    xfer::InstallXferDialogs();
    kermit::InstallKermitDialogs();
    return true;
}

// Undoes Attach in reverse order, so the dialogs go before the texts. The string table has to be
// named with the same key and table as when it was registered.
void Detach() {
    kermit::RemoveKermitDialogs();
    xfer::RemoveXferDialogs();
    UnregisterStringTable(kermit::kKermitResourceKey, xfer::XferFrameworkStrings());
}

// Kermit's own texts are listed here directly; the framework's are added by Attach.
constexpr ModuleDefinition kModule{.records = kRecords,
                                   .classes = kClasses,
                                   .strings = kermit::kKermitTexts,
                                   .on_attach = &Attach,
                                   .on_detach = &Detach};

}  // namespace

KESWIN_DEFINE_MODULE(kModule)

// Module FTP: the FTP client personality and the FTP transfer method of emulator sessions.

#include "framework/session/personality_entry.h"
#include "ftp/engine/transfer/xfer_ob.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_frame_mdi.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"
#include "interfaces/transfer_method.h"
#include "utility/module_frame.h"

namespace {

using keswin::ftp::kFtpPersonality;

keswin::HRESULT CreateXferOb(keswin::IUnknown* outer, const keswin::Guid& iid, void** out) {
    return keswin::ftp::CXferOb::Create(&keswin::ThisModule().Module(), outer, iid, out);
}

constexpr keswin::ModuleRegistrationRecord kRecords[] = {
    {&kFtpPersonality.clsid, "FTP", "Personality\\FTP", "FTP personality module", -1, "Personality\\FTP",
     947},
    {&keswin::CLSID_FtpTransfer, "TransferFTP", "TransferMethod\\FTP", "FTP - FTP file transfer object", -1,
     "TransferMethod\\FTP", 947},
};

constexpr keswin::ModuleClass kClasses[] = {
    {&keswin::CLSID_FtpTransfer, &CreateXferOb, false},
};

const keswin::ModuleDefinition& Definition() {
    static const keswin::ModuleDefinition definition{.records = kRecords,
                                                     .classes = kClasses,
                                                     .strings = keswin::ftp::FtpStrings(),
                                                     .resource_module = true};
    return definition;
}

}  // namespace

KESWIN_DEFINE_MODULE(Definition())

KESWIN_EXPORT int IsVarnelPersonalityDLL(::keswin::session::PersonalityClasses* out) {
    if (!out) return 0;
    *out = ::keswin::session::MakePersonalityClasses<keswin::ftp::CFTPDoc, keswin::ftp::CFTPFrameMDI,
                                                     keswin::ftp::CFTPView>(kFtpPersonality);
    return 1;
}

KESWIN_EXPORT int IsVarnelSDIPersonalityDLL(::keswin::session::PersonalityClasses* out) {
    if (!out) return 0;
    *out = ::keswin::session::MakePersonalityClasses<keswin::ftp::CFTPDoc, keswin::ftp::CFTPFrame,
                                                     keswin::ftp::CFTPView>(keswin::ftp::kFtpSdiPersonality);
    return 1;
}

// The host calls this before it creates transfer objects: the class of the FTP transfer object is
// then registered for creation by its identifier.
KESWIN_EXPORT int RegisterOleObjectFactory() {
    return ::keswin::ThisModule().RegisterServer() == ::keswin::S_OK ? 1 : 0;
}

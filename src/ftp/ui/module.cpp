// Module FTP: the FTP client personality.

#include "framework/session/personality_entry.h"
#include "ftp/ui/ftp_doc.h"
#include "ftp/ui/ftp_frame.h"
#include "ftp/ui/ftp_personality.h"
#include "ftp/ui/ftp_strings.h"
#include "ftp/ui/ftp_view.h"

namespace {

using keswin::ftp::kFtpPersonality;

constexpr keswin::ModuleRegistrationRecord kRecords[] = {
    {&kFtpPersonality.clsid, "FTP", "Personality\\FTP", "FTP personality module", -1, "Personality\\FTP",
     947},
};

const keswin::ModuleDefinition& Definition() {
    static const keswin::ModuleDefinition definition{
        .records = kRecords, .strings = keswin::ftp::FtpStrings(), .resource_module = true};
    return definition;
}

}  // namespace

KESWIN_DEFINE_PLAIN_MODULE(Definition())

KESWIN_EXPORT int IsVarnelPersonalityDLL(::keswin::session::PersonalityClasses* out) {
    if (!out) return 0;
    *out = ::keswin::session::MakePersonalityClasses<keswin::ftp::CFTPDoc, keswin::ftp::CFTPFrameMDI,
                                                     keswin::ftp::CFTPView>(kFtpPersonality);
    return 1;
}

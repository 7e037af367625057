/*
 * Defines the two personality records of FTP sessions; the second is a copy of the first with
 * another template number and document string.
 */
#include "ftp/ui/ftp_personality.h"

#include "ftp/ui/ftp_strings.h"

namespace keswin::ftp {

const session::Personality kFtpPersonality{
    .clsid = {0x4DA7E7A0, 0x2D9B, 0x11CE, {0xB8, 0xB8, 0x00, 0x00, 0xC0, 0x23, 0x62, 0xAE}},
    .name = "FTP",
    .object_path = "Personality\\FTP",
    .description = "FTP personality module",
    .module_number = -1,
    .resource_key = kFtpResourceKey,
    .title_string_id = 947,
    .template_id = 945,
    .document_string =
        "\nFTP file transfer session\nFTP\nSession\n.VLW\nFTP.Document.1\nFTP file transfer "
        "session\nFTP\nFTP Files",
    .comm_methods = {},
    .keyboard_type = 0,
    .terminal_family = 0,
    .help_file = "ftpenu",
};

// Must stay below kFtpPersonality: objects in one source file are initialised in the order of
// their definition, and this one copies the other. Apart from the two members set here, a change
// above carries over.
const session::Personality kFtpSdiPersonality = [] {
    session::Personality personality = kFtpPersonality;
    personality.template_id = 946;
    personality.document_string = "Velkor FTP\n\nFTP\nSession\n.VLW\nFTP.Document\nFTP Document";
    return personality;
}();

}  // namespace keswin::ftp

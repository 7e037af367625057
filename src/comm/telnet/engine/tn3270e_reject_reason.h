#pragma once

#include <string>
#include <string_view>

namespace keswin::telnet {

/// The texts that tell the user why a TN3270E host refused the device type: the
/// string number of each REJECT reason and its English text, with "%s" standing for
/// the LU name (or the host name when no LU name is set). The Telnet method loads the
/// texts by number in the session's language and falls back to these.
struct Tn3270eRejectReason {
    static constexpr int kCaptionId = 564;  // "Connection Failure"
    static constexpr int kPrefixId = 565;   // "The connection to the TN3270 host failed ..."
    static constexpr std::string_view kCaption = "Connection Failure";
    static constexpr std::string_view kPrefix =
        "The connection to the TN3270 host failed for the following reason:";

    /// The string number for a reason code; unknown codes and -1 (no reason given) give 563.
    static int StringId(int reason);
    /// The English text of a string number of the table.
    static std::string_view EnglishText(int string_id);
    /// The whole English message: prefix, a blank, the reason with the name filled in.
    static std::string FormatMessage(int reason, std::string_view lu_name, std::string_view host_name);
    /// Fills "%s" of a reason text with the LU name, or the host name when it is empty.
    static std::string FillName(std::string_view text, std::string_view lu_name, std::string_view host_name);
};

}  // namespace keswin::telnet

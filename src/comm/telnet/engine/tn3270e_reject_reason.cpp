/*
 * Turns a REJECT reason into the message for the user in two lookups: reason to string number,
 * then string number to English text, with the name filled in last. The lookups are separate so
 * that a caller can put a translated text for the same number through FillName.
 */
#include "comm/telnet/engine/tn3270e_reject_reason.h"

#include <array>

namespace keswin::telnet {

namespace {

struct ReasonRow {
    int reason;
    int string_id;
    std::string_view text;
};

constexpr std::array<ReasonRow, 7> kReasons = {{
    {0, 557, "%s is a terminal not a printer."},
    {1, 558, "%s already in use."},
    {2, 559, "Either %s is not a terminal or ASSOCIATE device is not a printer."},
    {3, 560, "%s is an unknown device name for the server."},
    {4, 561, "%s device type is not supported by the server."},
    {5, 562, "%s is mismatched to the device type specified."},
    {-1, 563, "An unknown connection error occurred."},
}};

}  // namespace

int Tn3270eRejectReason::StringId(int reason) {
    for (const auto& row : kReasons) {
        if (row.reason == reason) return row.string_id;
    }
    // A code without a row, such as 6, ends here and gets the same text as -1.
    return 563;
}

std::string_view Tn3270eRejectReason::EnglishText(int string_id) {
    for (const auto& row : kReasons) {
        if (row.string_id == string_id) return row.text;
    }
    if (string_id == kCaptionId) return kCaption;
    if (string_id == kPrefixId) return kPrefix;
    // An empty view means that the number belongs to none of these texts.
    return {};
}

std::string Tn3270eRejectReason::FillName(std::string_view text, std::string_view lu_name,
                                          std::string_view host_name) {
    const std::string_view name = lu_name.empty() ? host_name : lu_name;
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The text is passed over once and the name is appended whole, so a "%s" inside the name
        // is not filled in again. A '%' not followed by 's', or at the very end, is copied as it
        // stands.
        if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 's') {
            result.append(name);
            ++i;
        } else {
            result.push_back(text[i]);
        }
    }
    return result;
}

std::string Tn3270eRejectReason::FormatMessage(int reason, std::string_view lu_name,
                                               std::string_view host_name) {
    std::string message(kPrefix);
    message.push_back(' ');
    message += FillName(EnglishText(StringId(reason)), lu_name, host_name);
    return message;
}

}  // namespace keswin::telnet

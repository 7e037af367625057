/*
 * Holds the framework's English texts and turns a text number and some values into the words a
 * transfer window shows. A lookup tries the strings registered under the caller's resource key,
 * then the English table, then falls back to the number as digits, so the caller has something to
 * show in each case. Filling in values is a separate step: the caller loads a format text and
 * passes it to the formatter with its arguments.
 */
#include "transfer/framework/transfer_texts.h"

#include <optional>

namespace keswin::xfer {
namespace {

constexpr StringEntry kStrings[] = {
    {text_id::kFileLine, "%s %d of %d"},
    {text_id::kCharactersOf, "%d of %d characters %s"},
    {text_id::kRetries, "%d total retries, %d consecutive"},
    {text_id::kMinutesLeft, "Approximately %d minute(s) remaining"},
    {text_id::kSecondsLeft, "Approximately %d second(s) remaining"},
    {text_id::kThroughput, "Current throughput is %d characters/second"},
    {text_id::kCharactersReceived, "%d characters received"},
    {text_id::kAborting, "Aborting..."},
    {text_id::kWaiting, "Waiting..."},
    {text_id::kSending, "Sending..."},
    {text_id::kReceiving, "Receiving..."},
    {text_id::kSendButton, "Send"},
    {text_id::kReceiveButton, "Receive"},
    {text_id::kFilter, "All Files|*.*|Text Files|*.txt||"},
    {text_id::kReceivePrompt, "Choose the file or folder that receives the host's file."},
    {text_id::kSendPrompt, "Choose the files to send to the host."},
    {text_id::kCurrentFile, "Current File -  "},
    {text_id::kSent, "sent"},
    {text_id::kReceived, "received"},
    {text_id::kSendingFile, "Sending file"},
    {text_id::kReceivingFile, "Receiving file"},
    {text_id::kUseHostFileName, "-Use host file name-"},
    {text_id::kReplaceFile, "This file already exists.\nReplace existing file?"},
    {text_id::kFileTransferCaption, "File Transfer"},
    {text_id::kMustGiveLocalName, "Must provide local filename."},
    {text_id::kConverted, "Characters will be converted from %s characters to host characters."},
    {text_id::kNotConverted, "Characters will not be converted."},
    {text_id::kConvertCheck, "&Convert international characters"},
    {text_id::kModifyButton, "&Modify..."},
    {text_id::kPropertiesButton, "&Properties..."},
    {text_id::kAbortButton, "&Abort"},
};

// The scan returns the first entry with this number, so a second entry with the same number would
// never be reached.
std::optional<std::string> FrameworkEnglish(unsigned id) {
    for (const auto& entry : kStrings) {
        if (entry.id == id) return std::string(entry.text);
    }
    return std::nullopt;
}

}  // namespace

// The span points into a constant array that lives as long as the program, so a caller may keep
// it.
std::span<const StringEntry> XferFrameworkStrings() {
    return kStrings;
}

std::string LoadXferText(std::string_view resource_key, unsigned id, LanguageId language) {
    if (auto text = FindString(resource_key, id, language)) return *text;
    if (auto text = FrameworkEnglish(id)) return *text;
    return std::to_string(id);
}

// Arguments are taken from left to right: "%s %d of %d" with "a.txt", 2 and 5 gives "a.txt 2 of
// 5". Arguments left over at the end are ignored.
std::string FormatXferText(std::string_view format, std::initializer_list<XferTextArg> args) {
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char c = format[i];
        // A percent sign that ends the text has no letter after it and is copied as it is, so
        // "50%" stays "50%".
        if (c != '%' || i + 1 >= format.size()) {
            out += c;
            continue;
        }
        const char kind = format[++i];
        if (kind == '%') {
            out += '%';
        } else if (kind == 'd' || kind == 's') {
            // With "%d of %d" and the single value 3 the result is "3 of ".
            if (next == args.end()) continue;
            const XferTextArg& arg = *next++;
            // The argument's own type decides how it is written, not the letter, so a text that
            // meets "%d" is inserted and std::get does not throw.
            if (const auto* number = std::get_if<std::int64_t>(&arg)) {
                out += std::to_string(*number);
            } else {
                out += std::get<std::string>(arg);
            }
        } else {
            // An unknown letter is copied with its percent sign and uses up no argument. Widths
            // are unknown too: "%5d" comes out as "%5d".
            out += '%';
            out += kind;
        }
    }
    return out;
}

}  // namespace keswin::xfer

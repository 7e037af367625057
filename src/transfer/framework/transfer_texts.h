#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "utility/languages.h"
#include "utility/string_tables.h"

namespace keswin::xfer {

/// The numbers of the texts that every transfer method shows through this framework. Each method
/// module registers them under its own resource key (`XferFrameworkStrings`).
namespace text_id {
inline constexpr unsigned kFileLine = 30000;      // "%s %d of %d"
inline constexpr unsigned kCharactersOf = 30001;  // "%d of %d characters %s"
inline constexpr unsigned kRetries = 30002;       // "%d total retries, %d consecutive"
inline constexpr unsigned kMinutesLeft = 30003;
inline constexpr unsigned kSecondsLeft = 30004;
inline constexpr unsigned kThroughput = 30005;
inline constexpr unsigned kCharactersReceived = 30006;
inline constexpr unsigned kAborting = 30007;
inline constexpr unsigned kWaiting = 59144;
inline constexpr unsigned kSending = 59145;
inline constexpr unsigned kReceiving = 59146;
inline constexpr unsigned kSendButton = 59148;
inline constexpr unsigned kReceiveButton = 59149;
inline constexpr unsigned kFilter = 59150;
inline constexpr unsigned kReceivePrompt = 59153;
inline constexpr unsigned kSendPrompt = 59154;
inline constexpr unsigned kCurrentFile = 59157;
inline constexpr unsigned kSent = 59158;
inline constexpr unsigned kReceived = 59160;
inline constexpr unsigned kSendingFile = 59170;
inline constexpr unsigned kReceivingFile = 59171;
inline constexpr unsigned kUseHostFileName = 59181;
inline constexpr unsigned kReplaceFile = 59182;
inline constexpr unsigned kFileTransferCaption = 59183;
inline constexpr unsigned kMustGiveLocalName = 59184;
inline constexpr unsigned kConverted = 12201;
inline constexpr unsigned kNotConverted = 12202;
inline constexpr unsigned kConvertCheck = 1009;
inline constexpr unsigned kModifyButton = 1010;
inline constexpr unsigned kPropertiesButton = 1012;
inline constexpr unsigned kAbortButton = 2114;
}  // namespace text_id

/// "-Use host file name-": the receive dialog's name field when the host names the file.
inline constexpr std::string_view kUseHostFileName = "-Use host file name-";

/// The English texts of the framework.
std::span<const StringEntry> XferFrameworkStrings();

/// Text `id` under `resource_key` in `language`; the framework's English text when the key has
/// none, and the number itself when neither has it.
std::string LoadXferText(std::string_view resource_key, unsigned id, LanguageId language);

/// One value for `FormatXferText`.
using XferTextArg = std::variant<std::int64_t, std::string>;

/// Fills a printf-style text: "%d" takes the next number, "%s" the next text, "%%" is a percent
/// sign. Nothing else is interpreted, and a missing argument leaves its place empty, so a
/// translated text can never read past its arguments.
std::string FormatXferText(std::string_view format, std::initializer_list<XferTextArg> args);

}  // namespace keswin::xfer

#include "ftp/engine/session/session_texts.h"

#include "platform/text.h"
#include "utility/languages.h"
#include "utility/string_tables.h"

namespace keswin::ftp {

std::string_view SessionTextOf(int id) {
    for (const auto& text : kSessionTexts)
        if (text.id == id) return text.english;
    return {};
}

std::string SessionText(int id, std::uint16_t language) {
    // Translations arrive in the text code page; the session's texts, like its file names, are UTF-8.
    if (auto text = FindString(kSessionResourceKey, static_cast<unsigned>(id), language))
        return text::Cp1252ToUtf8(*text);
    return std::string(SessionTextOf(id));
}

std::string FormatText(int id, std::initializer_list<std::string> args) {
    return FormatText(id, GetUILanguage(), args);
}

std::string FormatText(int id, std::uint16_t language, std::initializer_list<std::string> args) {
    // The texts are the module's own; only their conversions are replaced, never the arguments' text.
    const std::string format = SessionText(id, language);
    std::string out;
    auto next = args.begin();
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() && (format[end] == 'l')) ++end;
        if (end < format.size() && (format[end] == 's' || format[end] == 'd')) {
            if (next != args.end()) out += *next++;
            i = end;
            continue;
        }
        out += format[i];
    }
    return out;
}

}  // namespace keswin::ftp

#include "ftp/session/session_texts.h"

namespace keswin::ftp {

std::string_view SessionTextOf(int id) {
    for (const auto& text : kSessionTexts)
        if (text.id == id) return text.english;
    return {};
}

std::string FormatText(int id, std::initializer_list<std::string> args) {
    // The texts are the module's own; only their conversions are replaced, never the arguments' text.
    const std::string_view format = SessionTextOf(id);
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

#include "framework/session/macro_file_names.h"

#include "framework/session/session_texts.h"
#include "platform/text.h"

namespace keswin::session {

std::string MacroFileNames::FileName(std::string_view file) {
    const auto cut = file.find_last_of("\\/");
    return std::string(cut == std::string_view::npos ? file : file.substr(cut + 1));
}

std::string MacroFileNames::Bare(std::string_view file) {
    std::string name = FileName(file);
    const auto dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    return name;
}

void MacroFileNames::Offer(std::string_view file) {
    const std::string name = FileName(file);
    if (name.empty()) return;
    files_.emplace(Bare(name), name);
}

std::string MacroFileNames::Resolve(std::string_view shown) const {
    const std::string text(text::Trim(shown));
    if (const auto found = files_.find(text); found != files_.end()) return found->second;
    if (text.find('.') == std::string::npos) return text + ".vlm";
    return text;
}

unsigned CheckMacroName(std::string_view shown) {
    const std::string_view text = text::Trim(shown);
    if (text.empty()) return text_id::MacroNameMissing;
    // Both separators: a folder in the name would put the macro file outside the macro folders.
    if (text.find_first_of("\\/") != std::string_view::npos) return text_id::MacroNameHasPath;
    return 0;
}

}  // namespace keswin::session

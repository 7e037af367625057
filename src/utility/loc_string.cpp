#include "utility/loc_string.h"

#include <algorithm>

#include "utility/string_tables.h"

namespace keswin {

int CLocString::Load(unsigned id, std::string_view resource_key, LanguageId language) {
    if (!LoadString(*this, id, resource_key, language)) return -1;
    return static_cast<int>(text_.size());
}

int CLocString::LoadFormatted(unsigned id, std::string_view resource_key, LanguageId language, long number) {
    if (Load(id, resource_key, language) < 0) return -1;
    const std::string value = std::to_string(number);
    for (std::size_t at = text_.find("%1"); at != std::string::npos;
         at = text_.find("%1", at + value.size())) {
        text_.replace(at, 2, value);
    }
    return static_cast<int>(text_.size());
}

std::string CLocString::GetToken(char separator, int index) const {
    if (index < 1) return {};
    std::size_t start = 0;
    for (int i = 1; i < index; ++i) {
        const std::size_t next = text_.find(separator, start);
        if (next == std::string::npos) return {};
        start = next + 1;
    }
    const std::size_t end = text_.find(separator, start);
    return text_.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

bool LoadString(CLocString& holder, unsigned id, std::string_view resource_key, LanguageId language) {
    auto text = FindString(resource_key, id, language);
    if (!text) {
        holder.Clear();
        return false;
    }
    holder.Assign(*text);
    return true;
}

int FindField(const CLocString& holder, char separator, int n) {
    if (n < 0) return -1;
    const std::string& text = holder.Text();
    std::size_t position = 0;
    for (int i = 0; i < n; ++i) {
        const std::size_t next = text.find(separator, position);
        if (next == std::string::npos) return -1;
        position = next + 1;
    }
    return static_cast<int>(position);
}

int AdjustField(const CLocString& holder, int position) {
    if (position < 0) return position;
    const std::string& text = holder.Text();
    auto at = static_cast<std::size_t>(position);
    while (at < text.size() && (text[at] == ' ' || text[at] == '\t')) ++at;
    return static_cast<int>(std::min(at, text.size()));
}

int FieldLength(const CLocString& holder, int position, char separator) {
    const std::string& text = holder.Text();
    if (position < 0 || static_cast<std::size_t>(position) > text.size()) return 0;
    const std::size_t end = text.find(separator, static_cast<std::size_t>(position));
    return static_cast<int>((end == std::string::npos ? text.size() : end) -
                            static_cast<std::size_t>(position));
}

void RemoveField(CLocString& holder, int position, int length) {
    std::string& text = holder.Text();
    if (position < 0 || length <= 0 || static_cast<std::size_t>(position) >= text.size()) return;
    text.erase(static_cast<std::size_t>(position), static_cast<std::size_t>(length));
}

void InsertText(CLocString& holder, int position, std::string_view inserted) {
    std::string& text = holder.Text();
    if (position < 0) return;
    text.insert(std::min(static_cast<std::size_t>(position), text.size()), inserted);
}

}  // namespace keswin

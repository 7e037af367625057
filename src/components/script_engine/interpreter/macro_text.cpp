#include "components/script_engine/interpreter/macro_text.h"

#include "platform/text.h"

namespace keswin::script {

namespace {

/// The line without leading blanks and statement separators.
std::string_view Content(std::string_view line) {
    std::size_t i = 0;
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t' || line[i] == ':')) ++i;
    line.remove_prefix(i);
    while (!line.empty() &&
           (line.back() == '\r' || line.back() == '\n' || line.back() == ' ' || line.back() == '\t')) {
        line.remove_suffix(1);
    }
    return line;
}

bool StartsWithWord(std::string_view line, std::string_view word) {
    if (line.size() < word.size() || !text::EqualsNoCase(line.substr(0, word.size()), word)) return false;
    return line.size() == word.size() || line[word.size()] == ' ' || line[word.size()] == '\t' ||
           line[word.size()] == '(' || line[word.size()] == '\'';
}

bool IsEndSub(std::string_view line) {
    line = Content(line);
    if (!StartsWithWord(line, "end")) return false;
    line = text::Trim(line.substr(3));
    return StartsWithWord(line, "sub");
}

}  // namespace

std::string MacroName(std::string_view name) {
    std::string result;
    for (char c : name) {
        const auto u = static_cast<unsigned char>(c);
        const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                        c == '_' || u >= 0xC0;
        result += ok ? c : '_';
    }
    return result;
}

bool MacroNameMatches(std::string_view name, std::string_view wanted) {
    return text::EqualsNoCase(name, wanted) || text::EqualsNoCase(name, MacroName(wanted));
}

std::optional<std::string> SubNameOfLine(std::string_view line) {
    line = Content(line);
    if (!StartsWithWord(line, "sub")) return std::nullopt;
    line = text::Trim(line.substr(3));
    std::size_t n = 0;
    while (n < line.size() && line[n] != ' ' && line[n] != '\t' && line[n] != '(' && line[n] != '\'') ++n;
    if (n == 0) return std::nullopt;
    return std::string(line.substr(0, n));
}

MacroText::MacroText(std::string text) : text_(std::move(text)) {
    Index();
}

void MacroText::Index() {
    entries_.clear();
    std::size_t pos = 0;
    Entry* open = nullptr;
    while (pos < text_.size()) {
        std::size_t end = text_.find('\n', pos);
        end = end == std::string::npos ? text_.size() : end + 1;
        const std::string_view line(text_.data() + pos, end - pos);
        if (!open) {
            if (auto name = SubNameOfLine(line)) {
                entries_.push_back({std::move(*name), {}, pos, text_.size()});
                open = &entries_.back();
            }
        } else if (IsEndSub(line)) {
            open->end = end;
            open = nullptr;
        } else if (open->description.empty()) {
            const std::string_view content = Content(line);
            if (content.size() >= 2 && content[0] == '\'' && content[1] == '!') {
                open->description = std::string(text::Trim(content.substr(2)));
            }
        }
        pos = end;
    }
}

const MacroText::Entry* MacroText::Find(std::string_view name) const {
    for (const auto& entry : entries_) {
        if (MacroNameMatches(entry.name, name)) return &entry;
    }
    return nullptr;
}

std::optional<std::string> MacroText::SubText(std::string_view name) const {
    const Entry* entry = Find(name);
    if (!entry) return std::nullopt;
    return text_.substr(entry->begin, entry->end - entry->begin);
}

bool MacroText::Add(std::string_view heading, std::string_view description, std::string_view body) {
    const std::string_view trimmed = text::Trim(heading);
    auto name = SubNameOfLine("Sub " + std::string(trimmed));
    if (!name || Find(*name)) return false;
    if (!text_.empty() && text_.back() != '\n') text_ += '\n';
    if (!text_.empty()) text_ += '\n';
    text_ += "Sub " + std::string(trimmed) + "\n";
    if (!description.empty()) text_ += "    '! " + std::string(description) + "\n";
    if (!body.empty()) {
        text_ += body;
        if (body.back() != '\n') text_ += '\n';
    }
    text_ += "End Sub\n";
    Index();
    return true;
}

bool MacroText::Replace(std::string_view name, std::string_view text) {
    const Entry* entry = Find(name);
    if (!entry) return false;
    std::string replacement(text);
    if (!replacement.empty() && replacement.back() != '\n') replacement += '\n';
    const std::size_t first_line = replacement.find('\n');
    if (SubNameOfLine(std::string_view(replacement).substr(0, first_line))) {
        text_.replace(entry->begin, entry->end - entry->begin, replacement);
    } else {
        const std::size_t body_begin = text_.find('\n', entry->begin);
        if (body_begin == std::string::npos || body_begin + 1 > entry->end) return false;
        std::size_t body_end = entry->end;
        // The End Sub line stays; find where it starts.
        std::size_t line_start = text_.rfind('\n', entry->end >= 2 ? entry->end - 2 : 0);
        line_start =
            line_start == std::string::npos || line_start < body_begin ? body_begin + 1 : line_start + 1;
        body_end = line_start;
        text_.replace(body_begin + 1, body_end - (body_begin + 1), replacement);
    }
    Index();
    return true;
}

void MacroText::Merge(std::string_view text) {
    const MacroText incoming{std::string(text)};
    std::size_t pos = 0;
    for (const auto& entry : incoming.entries_) {
        const std::string_view outside(incoming.text_.data() + pos, entry.begin - pos);
        if (!text::Trim(outside).empty()) {
            if (!text_.empty() && text_.back() != '\n') text_ += '\n';
            text_ += outside;
        }
        const std::string sub = incoming.text_.substr(entry.begin, entry.end - entry.begin);
        if (Find(entry.name)) {
            Replace(entry.name, sub);
        } else {
            if (!text_.empty() && text_.back() != '\n') text_ += '\n';
            text_ += sub;
        }
        Index();
        pos = entry.end;
    }
    const std::string_view rest(incoming.text_.data() + pos, incoming.text_.size() - pos);
    if (!text::Trim(rest).empty()) {
        if (!text_.empty() && text_.back() != '\n') text_ += '\n';
        text_ += rest;
    }
    Index();
}

}  // namespace keswin::script

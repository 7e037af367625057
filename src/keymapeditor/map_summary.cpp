#include "keymapeditor/map_summary.h"

#include <cstdio>

#include "framework/emulator/keymap_file.h"
#include "keymapeditor/editor_texts.h"

namespace keswin::kbmed {

namespace {

std::string FileStem(const std::string& path) {
    std::string name = path;
    if (const std::size_t slash = name.find_last_of("\\/"); slash != std::string::npos)
        name.erase(0, slash + 1);
    if (const std::size_t dot = name.rfind('.'); dot != std::string::npos && dot > 0) name.erase(dot);
    return name;
}

std::string Replace(std::string text, std::string_view marker, const std::string& value) {
    if (const std::size_t at = text.find(marker); at != std::string::npos)
        text.replace(at, marker.size(), value);
    return text;
}

}  // namespace

std::string DefaultMapText(int terminal_kind) {
    switch (terminal_kind) {
        case kDataGeneral:
            return Text(t::DefaultDg);
        case kIbm3270:
            return Text(t::Default3270);
        case kIbm5250:
            return Text(t::Default5250);
        case kWyse:
            return Text(t::DefaultWyse);
        default:
            return Text(t::DefaultVt);
    }
}

std::string ActionText(const MapRecord& record, int terminal_kind, int pc_keyboard) {
    const auto items = kbo::ParseActionList(record.action);
    if (!items) return {};
    if (items->empty()) return Text(t::DisabledKey);
    const kbo::ActionItem& item = items->front();
    switch (item.kind) {
        case 2:
            return DescribeActionTerminalKey(terminal_kind, pc_keyboard, item.modifier_flags, item.number);
        case 4:
            return "\"" + (item.text.size() > 20 ? item.text.substr(0, 17) + "..." : item.text) + "\"";
        case 5:
            if (item.byte == 1) return Text(t::ToggleNumlock);
            if (item.byte == 4)
                return Text(t::ActivateMap) + " " +
                       (item.text.empty() ? DefaultMapText(terminal_kind) : FileStem(item.text));
            return {};
        case 9:
            return Text(t::RunMacroText) + " " + item.text;
        case 10:
            return Text(t::ShowToolbar) + " " + item.text;
        default:
            return {};
    }
}

std::string SummaryLine(const MapRecord& record, int terminal_kind, const NamingContext& naming) {
    std::string action = ActionText(record, terminal_kind, naming.pc_keyboard);
    if (action.size() < 20) action.resize(20, ' ');
    return action + " --> " + DescribeRecord(record, naming);
}

bool DeleteMarkedRecords(KbdMap& map) {
    const std::size_t before = map.records().size();
    map.records().remove_if([](const MapRecord& r) { return r.marked; });
    return map.records().size() != before;
}

void ClearMarks(KbdMap& map) {
    for (MapRecord& r : map.records()) r.marked = false;
}

bool RemoveUnreachableModifierRecords(KbdMap& map) {
    struct Row {
        std::uint8_t left, right;
        std::uint16_t mask_left, mask_right;
        std::uint16_t key;
    };
    constexpr Row kRows[] = {
        {0x02, 0x01, 0x0008, 0x0010, 16}, {0x08, 0x04, 0x0040, 0x0080, 17}, {0x20, 0x10, 0x0200, 0x0400, 18}};
    const std::uint8_t mappable = map.MappableModifiers();
    const std::size_t before = map.records().size();
    map.records().remove_if([&](const MapRecord& r) {
        for (const Row& row : kRows) {
            if (r.virtual_key != row.key) continue;
            const bool left = r.mask & row.mask_left, right = r.mask & row.mask_right;
            if (mappable & row.left) return left;
            if (mappable & row.right) return right;
            return left != right;
        }
        return false;
    });
    return map.records().size() != before;
}

std::vector<std::vector<std::string>> PrintPages(const std::vector<std::string>& lines,
                                                 const std::string& display_name, int terminal_kind,
                                                 const std::string& date) {
    static constexpr std::string_view kPrefixes[] = {"PC ",      "VT420 ", "DG470 ", "Brantix ",
                                                     "Corvane ", "ANSI ",  "SCO "};
    std::string name = display_name;
    if (name.empty()) {
        if (terminal_kind >= 0 && terminal_kind < 7) name = std::string(kPrefixes[terminal_kind]);
        name += Text(t::PrintDefault);
    }
    std::vector<std::vector<std::string>> pages(1);
    pages[0] = {Replace(Text(t::PrintTitle), "%1", name), Text(t::DatePrinted) + " " + date, " ",
                Text(t::PrintColumns), std::string(70, '-')};
    for (const std::string& line : lines) {
        if (pages.back().size() == 60) pages.emplace_back();
        pages.back().push_back(line);
    }
    return pages;
}

}  // namespace keswin::kbmed

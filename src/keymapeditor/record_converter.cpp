#include "keymapeditor/record_converter.h"

#include <cstdio>

#include "emulator3270/engine/key_names.h"
#include "emulator3270/engine/key_tables.h"
#include "emulator5250/engine/action_key_names.h"
#include "emulator5250/engine/key_tables.h"
#include "framework/emulator/keymap_file.h"
#include "keymapeditor/kbd_map.h"
#include "platform/files.h"
#include "platform/text.h"

namespace keswin::kbmed {

namespace {

constexpr std::string_view kDescriptionLine = "\n::'! [user's key macro description goes here]\n";

std::string Hex(std::uint8_t byte) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "<%02XH>", byte);
    return buffer;
}

// Data inside `send "..."`: a quote or a line end would end the command early.
std::string SendData(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '"' || c == '\r' || c == '\n')
            out += Hex(static_cast<std::uint8_t>(c));
        else
            out.push_back(c);
    }
    return out;
}

std::string SendLine(std::string_view data) {
    return "send \"" + std::string(data) + "\"\r\n";
}

// A 3270 or 5250 terminal key in the notation of `send`, as the session would press it: the
// modifier flags choose the row of the key's table; a character row types its character, any other
// row is the key of the same function under its name ("<ENTER>", "<DUP>" for a shifted PA1).
// Nothing for a key that does nothing.
std::string Ibm3270Key(std::uint32_t flags, std::uint16_t number) {
    const tn3270::KeyTable* table = tn3270::SelectKeyTable(static_cast<std::int32_t>(flags));
    if (!table || number >= tn3270::kKeyCodes) return {};
    const tn3270::KeyRow& row = (*table)[number];
    if (row.function == tn3270::KeyFunction::None) return {};
    if (row.function == tn3270::KeyFunction::Character) return Hex(static_cast<std::uint8_t>(row.argument));
    const tn3270::KeyTable& plain = tn3270::PlainKeyTable();
    for (const auto& name : tn3270::KeyNameTable()) {
        if (name.key_code < 0 || name.key_code >= tn3270::kKeyCodes) continue;
        const tn3270::KeyRow& named = plain[static_cast<std::size_t>(name.key_code)];
        if (named.function == row.function && named.argument == row.argument)
            return "<" + std::string(name.name) + ">";
    }
    return {};
}

std::string Ibm5250Key(std::uint32_t flags, std::uint16_t number) {
    const tn5250::KeyRow& row = tn5250::LookUpKey(tn5250::SelectBank(static_cast<int>(flags)), number);
    if (row.function == tn5250::KeyFunction::kNone) return {};
    if (row.function == tn5250::KeyFunction::kCharacter) return Hex(static_cast<std::uint8_t>(row.argument));
    for (const auto& name : tn5250::ActionKeyNameTable()) {
        const tn5250::KeyRow& named = tn5250::LookUpKey(tn5250::Bank::kPlain, name.key_code);
        if (named.function == row.function && named.argument == row.argument)
            return "<" + std::string(name.name) + ">";
    }
    return {};
}

// The name of a terminal key of a kind 2 item in the notation of `send`.
std::string VtKeyName(int terminal_kind, std::uint32_t flags, std::uint16_t number) {
    static constexpr std::string_view kPunctuation[] = {"`", "-",  "=",  "[", "]", ";",
                                                        "'", "\\", "~<", ",", ".", "/"};
    static constexpr std::string_view kEditing[] = {"<FIND>", "<INS>", "<RMV>",  "<SEL>",  "<PRV>",
                                                    "<NEXT>", "<UP>",  "<LEFT>", "<DOWN>", "<RIGHT>"};
    static constexpr std::string_view kSpecials[] = {"<EOP>", "<PRNT>", "<EOL>", "<C1>",
                                                     "<C2>",  "<C3>",   "<C4>"};
    if (number >= 1 && number <= 14) return "<F" + std::to_string(number) + ">";
    if (number >= 15 && number <= 19) {
        if (terminal_kind == kVt || terminal_kind == kAnsi || terminal_kind == kSco) {
            static constexpr std::string_view kVt[] = {"<HELP>", "<DO>", "<F17>", "<F18>", "<F19>"};
            return std::string(kVt[number - 15]);
        }
        if (terminal_kind == kDataGeneral) {
            static constexpr std::string_view kDg[] = {"<CURTYP>", "<NC>", "<LOCPRNT>", "<SCRLRATE>",
                                                       "<HOLD>"};
            return std::string(kDg[number - 15]);
        }
        return "<F20>";
    }
    if (number == 20) return "<F20>";
    if (number >= 21 && number <= 46)
        return std::string(1, static_cast<char>(((flags & 0x20) ? 'A' : 'a') + number - 21));
    if (number >= 47 && number <= 56)
        return std::string(1, number == 56 ? '0' : static_cast<char>('1' + number - 47));
    if (number >= 57 && number <= 68) return std::string(kPunctuation[number - 57]);
    if (number == 69) return "<BS>";
    if (number == 70) return "<HT>";
    if (number == 71) return "<CR>";
    if (number >= 80 && number <= 89) return std::string(kEditing[number - 80]);
    if (number >= 90 && number <= 93) return "<PF" + std::to_string(number - 89) + ">";
    if (number >= 94 && number <= 103) return "<KP" + std::to_string(number - 94) + ">";
    if (number == 104) return "<KP.>";
    if (number == 105) return "<KP->";
    if (number == 106) return "<KP,>";
    if (number == 107) return "<KPENTER>";
    if (number == 108) return " ";
    if (number >= 110 && number <= 116) return std::string(kSpecials[number - 110]);
    if (number == 119) return "<SPCL>";
    if (number == 120) return "<CMD>";
    if (number == 121 || number == 122) return "<BRKESC>";
    return {};
}

// A terminal key of a kind 2 item as a generated line.
std::string TerminalKeyLine(int terminal_kind, std::uint32_t flags, std::uint16_t number) {
    if (terminal_kind == kIbm3270) return SendLine(Ibm3270Key(flags, number));
    if (terminal_kind == kIbm5250) return SendLine(Ibm5250Key(flags, number));
    return SendLine(VtKeyName(terminal_kind, flags, number));
}

std::string Block(std::string_view sub_name, std::string_view comment, std::string_view body,
                  std::string_view prefix = "\n\n") {
    std::string block(prefix);
    block += "::Sub ";
    block += sub_name;
    block += kDescriptionLine;
    block += comment;
    block += body;
    block += "\n::End Sub\n";
    return block;
}

// A second tilde after the first occurrence of the three characters quote, tilde, quote.
std::string DoubleQuotedTilde(std::string text) {
    if (const std::size_t at = text.find("\"~\""); at != std::string::npos) text.insert(at + 2, "~");
    return text;
}

std::string ScriptFileContents(const std::filesystem::path& folder, const std::string& reference) {
    std::string base = reference;
    if (const std::size_t slash = base.find_last_of("\\/:"); slash != std::string::npos)
        base.erase(0, slash + 1);
    if (const std::size_t dot = base.rfind('.'); dot != std::string::npos) base.erase(dot);
    const std::filesystem::path path =
        files::FindNoCase(folder, base + ".VSL").value_or(folder / (base + ".VSL"));
    if (auto text = files::ReadFile(path)) return *text;
    return "::'! ERROR -- Unable to locate VSL file: " + path.string() + "\n";
}

std::string SubNameOf(const MapRecord& record, const ConversionContext& context,
                      const std::string& macro_text) {
    std::string name = "PCKey_" + DescribeRecord(record, context.naming);
    for (char& c : name)
        if (c == ' ') c = '_';
    return UniqueMacroName(name, macro_text);
}

}  // namespace

bool DefinesMacro(const std::string& macro_text, const std::string& name) {
    const std::string lower = text::ToLower(macro_text), wanted = text::ToLower(name);
    std::size_t at = 0;
    while ((at = lower.find("sub ", at)) != std::string::npos) {
        const bool line_start =
            at == 0 || lower[at - 1] == '\n' || lower[at - 1] == ':' || lower[at - 1] == ' ';
        std::size_t from = at + 4;
        while (from < lower.size() && lower[from] == ' ') ++from;
        if (line_start && lower.compare(from, wanted.size(), wanted) == 0) {
            const std::size_t end = from + wanted.size();
            if (end == lower.size() ||
                !(std::isalnum(static_cast<unsigned char>(lower[end])) || lower[end] == '_'))
                return true;
        }
        at += 4;
    }
    return false;
}

std::string UniqueMacroName(const std::string& base, const std::string& macro_text) {
    if (!DefinesMacro(macro_text, base)) return base;
    for (int n = 2;; ++n) {
        const std::string name = base + std::to_string(n);
        if (!DefinesMacro(macro_text, name)) return name;
    }
}

std::vector<std::uint8_t> RunMacroAction(const std::string& name) {
    std::vector<std::uint8_t> action;
    action.reserve(name.size() + 5);
    action.push_back(9);
    action.push_back(4);
    for (char c : name) action.push_back(static_cast<std::uint8_t>(c));
    action.resize(action.size() + 3, 0);
    return action;
}

std::vector<std::uint8_t> ConvertKeyRecordToMacro(const MapRecord& record, std::string& macro_text,
                                                  const ConversionContext& context) {
    bool unknown = false;
    const auto items = kbo::ParseActionList(record.action, &unknown);
    if (!items) return record.action;
    bool complex = false;
    int count = 0;
    for (const auto& item : *items) {
        if (item.kind == 1 || item.kind == 3)
            complex = true;
        else
            ++count;
    }
    if (unknown) complex = false, count = std::min(count, 1);
    if (!complex && count > 1) complex = true;
    const int first = items->empty() ? 0 : items->front().kind;
    if (!complex && (first < 6 || first == 9 || first == 10)) return record.action;

    const std::string sub = SubNameOf(record, context, macro_text);
    std::string block;
    if (!complex && (first == 6 || first == 7)) {
        const std::string text = DoubleQuotedTilde(items->front().text);
        constexpr std::string_view kComment =
            "::'  This macro was generated from converting an obsolete VSL script.\n";
        if (first == 6) {
            block = "\n\n::'VSLFILE=" + text + "\n" +
                    Block(sub, kComment, ScriptFileContents(context.macro_folder, text), "");
        } else {
            block = Block(sub, kComment, text);
        }
    } else if (!complex) {
        block = Block(sub, "::' This macro was generated from converting an obsolete VSL command.\n",
                      "::  Session.LoadVelkorButtons \"" + items->front().text + "\"");
    } else {
        std::string lines;
        for (const auto& item : *items) {
            switch (item.kind) {
                case 1:
                    lines += SendLine(Hex(item.byte));
                    break;
                case 2:
                    lines += TerminalKeyLine(context.terminal_kind, item.modifier_flags, item.number);
                    break;
                case 3: {
                    const std::uint8_t low = item.number & 0xFF;
                    if (low == 27)
                        lines += SendLine("<ESC>");
                    else if (low >= 32 && low <= 125 && low != '"' && low != '<' && low != '~')
                        lines += SendLine(std::string(1, static_cast<char>(low)));
                    else
                        lines += SendLine(Hex(low));
                    break;
                }
                case 4:
                    lines += SendLine(SendData(item.text));
                    break;
                case 5:
                    if (item.byte == 4) lines += "auxkeyboardmap(2, \"" + SendData(item.text) + "\")\r\n";
                    break;
                case 6:
                    lines += "invoke \"" + SendData(item.text) + "\"\r\n";
                    break;
                case 7:
                    lines += item.text;
                    if (lines.empty() || lines.back() != '\n') lines += "\r\n";
                    break;
                case 8:
                    lines += "buttonpalette(2, \"" + SendData(item.text) + "\")\r\n";
                    break;
                default:
                    break;
            }
        }
        block = Block(sub, "::' This macro was generated from converting an obsolete VSL script.\n", lines);
    }
    if (context.convert) {
        if (auto converted = context.convert(block)) block = "\n" + *converted;
    }
    macro_text += block;
    return RunMacroAction(sub);
}

}  // namespace keswin::kbmed

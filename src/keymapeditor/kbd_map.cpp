/*
 * Turns the bytes of a keymap file into an editable header, record list and macro text, and back
 * again. A read is checked and assembled in a temporary map, which replaces the current one only
 * when every step has succeeded. Both reading and taking a default map pass their records through
 * AddRecord, which derives the on-screen key and hands the action to the converter together with
 * the macro text, so that text has to be in place before the records. Coupling and the unconverted
 * mark live outside the header while editing, and Serialize folds them back into it.
 */
#include "keymapeditor/kbd_map.h"

#include <algorithm>
#include <cstring>

#include "framework/emulator/keymap_file.h"
#include "platform/files.h"

namespace keswin::kbmed {

namespace {

constexpr std::size_t kNameOffset = kbo::kNameOffset, kNameSize = kbo::kNameSize;
constexpr std::size_t kLabelOffset = kbo::kLabelOffset;

struct KeypadTwin {
    int keypad, navigation;
};
// Keypad digits and point and the codes they give with Num Lock off.
constexpr KeypadTwin kKeypadTwins[] = {{96, 45},  {97, 35},  {98, 40},  {99, 34},  {100, 37}, {101, 12},
                                       {102, 39}, {103, 36}, {104, 38}, {105, 33}, {110, 46}};

// In a record's state this bit keeps the navigation block apart from the keypad: code 45 without
// it stands for keypad key 96, with it for key 45 itself.
constexpr std::uint32_t kExtendedState = 0x10000;

// True only when the list parses to exactly one item, of kind 5 with byte 2 or 3. A list that does
// not parse, or that holds a further item, gives false and so is kept by AddRecord.
bool OnlyDroppedSpecial(std::span<const std::uint8_t> action) {
    const auto items = kbo::ParseActionList(action);
    return items && items->size() == 1 && items->front().kind == 5 &&
           (items->front().byte == 2 || items->front().byte == 3);
}

}  // namespace

// The mapping is not reversible: kinds 1, 5 and 6 all give 1, so the terminal kind cannot be
// recovered from a stored header. Unlisted kinds give 0.
std::uint8_t TerminalFamilyByte(int terminal_kind) {
    switch (terminal_kind) {
        case kVt:
        case kAnsi:
        case kSco:
            return 1;
        case kIbm3270:
            return 2;
        case kDataGeneral:
            return 3;
        case kIbm5250:
            return 5;
        case kWyse:
            return 6;
        default:
            return 0;
    }
}

// Both columns match, so 96 and 45 are each a keypad code. Callers also test the extended flag to
// tell keypad 45 from the separate navigation key.
bool IsKeypadCode(int key) {
    for (const KeypadTwin& twin : kKeypadTwins)
        if (twin.keypad == key || twin.navigation == key) return true;
    return false;
}

std::uint16_t KeyToVirtualKey(int key, bool num_lock, bool shift, bool control, bool* extended) {
    if (extended) *extended = false;
    // Shift cancels Num Lock, so key 96 stays 96 only with Num Lock on and Shift up; in the other
    // three cases it becomes 45.
    if (!(num_lock && !shift)) {
        for (const KeypadTwin& twin : kKeypadTwins)
            if (twin.keypad == key) return static_cast<std::uint16_t>(twin.navigation);
    }
    // Control with Scroll Lock (145) and Control with Pause (19) both give the Break code 3. Only
    // the extended flag tells them apart on the way back.
    if (control && key == 145) return 3;
    if (control && key == 19) {
        if (extended) *extended = true;
        return 3;
    }
    if (key == 92) return 220;
    return static_cast<std::uint16_t>(key);
}

int VirtualKeyToKey(std::uint16_t virtual_key, std::uint32_t state, bool* keypad) {
    if (keypad) *keypad = false;
    const bool extended = state & kExtendedState;
    for (const KeypadTwin& twin : kKeypadTwins) {
        // A navigation code without the extended bit comes from the keypad with Num Lock off: 45
        // gives key 96 with `keypad` false, while code 96 gives the same key with `keypad` true.
        // An extended 45 matches neither test and falls through unchanged.
        if (twin.navigation == virtual_key && !extended) return twin.keypad;
        if (twin.keypad == virtual_key) {
            if (keypad) *keypad = true;
            return virtual_key;
        }
    }
    if (virtual_key == 220) return 92;
    if (virtual_key == 3) return extended ? 19 : 145;
    return virtual_key;
}

KbdMap::KbdMap() {
    Reset(0);
}

void KbdMap::Reset(int terminal_kind) {
    records_.clear();
    macro_text_.clear();
    header_.fill(0);
    // Six characters are copied without a terminator; the zero fill before it supplies one.
    std::memcpy(header_.data() + kLabelOffset, "KbdMap", 6);
    header_[183] = 3;
    header_[184] = 1;
    header_[185] = kbo::kLockLeave;
    header_[186] = kbo::kLockLeave;
    header_[189] = TerminalFamilyByte(terminal_kind);
    // All pairs coupled agrees with the zero left in header byte 191, where a set bit means
    // independent.
    coupling_ = {};
    text_unconverted_ = false;
}

std::string KbdMap::Name() const {
    const char* name = reinterpret_cast<const char*>(header_.data() + kNameOffset);
    // The length is bounded, so a name field read from a file without a terminating zero does not
    // run on into the next field.
    return std::string(name, strnlen(name, kNameSize - 1));
}

void KbdMap::SetName(const std::string& name) {
    // Clearing the whole field first removes the tail of a longer earlier name and keeps the last
    // byte zero when the new name is cut to kNameSize - 1.
    std::fill_n(header_.begin() + kNameOffset, kNameSize, 0);
    std::memcpy(header_.data() + kNameOffset, name.data(), std::min(name.size(), kNameSize - 1));
}

void KbdMap::CouplingFromHeader() {
    // The bits do not follow the order of the pairs: 0x02 is Alt and 0x04 is Control. A byte of
    // 0x05 makes Shift and Control independent and leaves Alt coupled.
    const std::uint8_t independence = header_[191];
    coupling_.shift = !(independence & 0x01);
    coupling_.control = !(independence & 0x04);
    coupling_.alt = !(independence & 0x02);
}

void KbdMap::AddRecord(MapRecord record, const ConversionContext& context) {
    if (OnlyDroppedSpecial(record.action)) return;
    // The key number and keypad mark are derived again here, so values the caller put in them are
    // overwritten.
    record.key_number = VirtualKeyToKey(record.virtual_key, record.state, &record.keypad);
    record.action = ConvertKeyRecordToMacro(record, macro_text_, context);
    records_.push_back(std::move(record));
}

std::optional<unsigned> KbdMap::LoadRecords(std::span<const std::uint8_t> bytes,
                                            const ConversionContext& context) {
    if (kbo::RecordsOverrun(bytes)) return t::NotValid.id;
    const auto views = kbo::WalkRecords(bytes);
    // Every action is parsed before the old records are cleared, so a bad one leaves the list as
    // it was.
    for (const auto& view : views)
        if (!kbo::ParseActionList(view.action)) return t::NotValid.id;
    records_.clear();
    for (const auto& view : views) {
        MapRecord record;
        record.mask = view.mask;
        record.character = view.character;
        record.virtual_key = view.virtual_key;
        record.state = view.state;
        record.scan_code = view.scan_code;
        record.action.assign(view.action.begin(), view.action.end());
        AddRecord(std::move(record), context);
    }
    return std::nullopt;
}

std::optional<unsigned> KbdMap::Read(const std::filesystem::path& path, const ConversionContext& context,
                                     bool* older_format) {
    const auto bytes = files::ReadFile(path);
    if (!bytes) return t::CannotRead.id;
    kbo::ReadError error{};
    const auto file = kbo::KeymapFile::Parse(
        std::span(reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()), &error);
    if (!file) return error == kbo::ReadError::ShortHeader ? t::CannotRead.id : t::NotValid.id;
    if (!file->HeaderValid()) return t::NotValid.id;
    const bool older = file->header[kbo::kFormatOffset] == 0;

    KbdMap loaded;
    std::copy(file->header.begin(), file->header.end(), loaded.header_.begin());
    loaded.CouplingFromHeader();
    std::string own_text = file->macro_text;
    bool unconverted = false;
    // When no converter is given or it fails, the older text is kept and flagged, and Serialize
    // then writes 0 at byte 194. Empty text needs no conversion and is not flagged.
    if (older && !own_text.empty()) {
        const auto converted = context.convert ? context.convert(own_text) : std::nullopt;
        if (converted)
            own_text = *converted;
        else
            unconverted = true;
    }
    loaded.macro_text_ = std::move(own_text);
    if (const auto failure = loaded.LoadRecords(file->records, context)) return failure;
    loaded.text_unconverted_ = unconverted;
    *this = std::move(loaded);
    if (older_format) *older_format = older;
    return std::nullopt;
}

void KbdMap::TakeDefault(std::span<const std::uint8_t> block, std::string macro_text,
                         const ConversionContext& context) {
    Reset(context.terminal_kind);
    // A block shorter than half a header leaves the empty map that Reset made, and the macro text
    // passed in is not used.
    if (block.size() < kbo::kHeaderHalf) return;
    // The block starts at the second half of the header, so its values replace those Reset put
    // there; the name and label that come with it are cleared next.
    std::copy_n(block.begin(), kbo::kHeaderHalf, header_.begin() + kbo::kHeaderHalf);
    std::fill_n(header_.begin() + kNameOffset, kNameSize, 0);
    std::fill_n(header_.begin() + kLabelOffset, 9, 0);
    CouplingFromHeader();
    macro_text_ = std::move(macro_text);
    const auto records = block.subspan(kbo::kHeaderHalf);
    for (const auto& view : kbo::WalkRecords(records)) {
        MapRecord record;
        record.mask = view.mask;
        record.character = view.character;
        record.virtual_key = view.virtual_key;
        record.state = view.state;
        record.scan_code = view.scan_code;
        record.action.assign(view.action.begin(), view.action.end());
        AddRecord(std::move(record), context);
    }
}

std::optional<std::vector<std::uint8_t>> KbdMap::Serialize(int terminal_kind) const {
    if (macro_text_.size() > kbo::kMaxTextLength) return std::nullopt;
    std::vector<std::uint8_t> out(header_.begin(), header_.end());
    // The first line shows the map's name when the file is printed as text.
    std::fill_n(out.begin(), kbo::kHeaderHalf, 0);
    const std::string name = Name();
    std::copy(name.begin(), name.end(), out.begin());
    out[name.size()] = '\r';
    out[name.size() + 1] = '\n';
    // 0x1A is the DOS end-of-text mark, which stops a text listing before the binary part.
    out[name.size() + 2] = 0x1A;
    out[189] = TerminalFamilyByte(terminal_kind);
    out[191] = static_cast<std::uint8_t>((coupling_.shift ? 0 : 0x01) | (coupling_.control ? 0 : 0x04) |
                                         (coupling_.alt ? 0 : 0x02));
    // The length goes low byte first: 300 characters are stored as 0x2C, 0x01.
    out[192] = static_cast<std::uint8_t>(macro_text_.size() & 0xFF);
    out[193] = static_cast<std::uint8_t>(macro_text_.size() >> 8);
    out[194] = text_unconverted_ ? 0 : 1;
    const auto put16 = [&out](std::uint16_t v) {
        out.push_back(static_cast<std::uint8_t>(v & 0xFF));
        out.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    for (const MapRecord& record : records_) {
        // The fixed fields take 13 bytes (four 16-bit values, the 32-bit state and the scan code),
        // so this limit keeps Length within 16 bits.
        if (record.action.size() > 0xFFFF - 13) return std::nullopt;
        put16(record.Length());
        put16(record.mask);
        put16(record.character);
        put16(record.virtual_key);
        for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(record.state >> (8 * i)));
        out.push_back(record.scan_code);
        out.insert(out.end(), record.action.begin(), record.action.end());
    }
    // A zero length ends the records. It cannot be mistaken for a record, whose length is at least
    // 13.
    put16(0);
    out.insert(out.end(), macro_text_.begin(), macro_text_.end());
    return out;
}

std::optional<unsigned> KbdMap::Write(const std::filesystem::path& path, int terminal_kind,
                                      bool keep_backup) {
    // The bytes are complete before the disk is touched, so a map that cannot be serialized leaves
    // both the file and its backup alone.
    const auto bytes = Serialize(terminal_kind);
    if (!bytes || path.empty()) return t::CannotWrite.id;
    std::error_code error;
    if (keep_backup && std::filesystem::exists(path, error)) {
        std::filesystem::path backup = path;
        // The extension is replaced, not added to: "office.map" is backed up as "office.bak", a
        // name shared by other maps with the same stem in that folder.
        backup.replace_extension(".bak");
        // The backup is itself written whole before the map is replaced.
        const auto old = files::ReadFile(path, &error);
        if (!old || files::WriteFileAtomically(backup, *old)) return t::CannotWrite.id;
    }
    if (files::WriteFileAtomically(
            path, std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())))
        return t::CannotWrite.id;
    return std::nullopt;
}

}  // namespace keswin::kbmed

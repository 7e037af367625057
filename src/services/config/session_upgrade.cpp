/*
 * Rewrites the INI keys of an old session file into the current layout. UpgradeOldSessionFile
 * reads the file once, and the version text and the Personality key decide between a bare backup,
 * a version stamp and a full conversion. The conversion runs in SessionUpgrade on one in-memory
 * IniFile that holds both old and new keys, so a step must read an old key before anything
 * overwrites it. Scripts named by the start-up key and the mouse values gather in macro_text_, and
 * those references change only after StoreMacros succeeds. SaveProfile then writes the result out
 * in one go.
 */
#include "services/config/session_upgrade.h"

#include <array>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "interfaces/script_converter.h"
#include "platform/com_creation.h"
#include "platform/files.h"
#include "platform/profile.h"
#include "platform/text.h"
#include "services/config/config_object.h"
#include "utility/host_services.h"
#include "utility/loc_string.h"

namespace keswin::config {

namespace {

namespace fs = std::filesystem;

constexpr std::size_t kStringLength = 1023;  // reads through a 1024-byte buffer
constexpr std::size_t kMouseLength = 199;    // mouse values through a 200-byte buffer
constexpr int kMouseScriptField = 4;

struct Pair {
    std::string_view from;
    std::string_view to;
};

constexpr std::array<Pair, 5> kCommMethods{{
    {"Aldreth.dll", "Telnet"},
    {"Bressal.dll", "Modem"},
    {"Cundrick.dll", "Serial"},
    {"Dovrane.dll", "Slat"},
    {"Elbrook.dll", "Slat"},
}};

constexpr std::array<Pair, 4> kXferMethods{{
    {"Faldric.dll", "FTP"},
    {"Gorvath.dll", "Kermit"},
    {"Hestrel.dll", "XMODEM"},
    {"Ismbrey.dll", "YMODEM"},
}};

// The row count must equal the size of the string arrays in CollectMouseScripts and
// new_mouse_values_, which are indexed by row number. The second column serves both as the Sub
// name in the macro text and as the text put into the mouse value, so the two agree.
constexpr std::array<Pair, 18> kMouseActions{{
    {"LeftButtonDblClick", "Session_Mouse_LeftDoubleClick"},
    {"AltLeftButtonDblClick", "Session_Mouse_AltLeftDoubleClick"},
    {"MiddleButtonClick", "Session_Mouse_MiddleClick"},
    {"ShiftMiddleButtonClick", "Session_Mouse_ShiftMiddleClick"},
    {"CtlMiddleButtonClick", "Session_Mouse_ControlMiddleClick"},
    {"AltMiddleButtonClick", "Session_Mouse_AltMiddleClick"},
    {"MiddleButtonDblClick", "Session_Mouse_MiddleDoubleClick"},
    {"ShiftMiddleButtonDblClick", "Session_Mouse_ShiftMiddleDoubleClick"},
    {"CtlMiddleButtonDblClick", "Session_Mouse_ControlMiddleDoubleClick"},
    {"AltMiddleButtonDblClick", "Session_Mouse_AltMiddleDoubleClick"},
    {"RightButtonClick", "Session_Mouse_RightClick"},
    {"ShiftRightButtonClick", "Session_Mouse_ShiftRightClick"},
    {"CtlRightButtonClick", "Session_Mouse_ControlRightClick"},
    {"AltRightButtonClick", "Session_Mouse_AltRightClick"},
    {"RightButtonDblClick", "Session_Mouse_RightDoubleClick"},
    {"ShiftRightButtonDblClick", "Session_Mouse_ShiftRightDoubleClick"},
    {"CtlRightButtonDblClick", "Session_Mouse_ControlRightDoubleClick"},
    {"AltRightButtonDblClick", "Session_Mouse_AltRightDoubleClick"},
}};

constexpr std::array<Pair, 4> kLanguages{{
    {"EN", "0x0409"},
    {"SP", "0x040A"},
    {"FR", "0x040C"},
    {"GR", "0x0407"},
}};

// The code page words in the order of the search; a match becomes its position.
constexpr std::array<std::string_view, 18> kCodePageWords{
    "AUSTRIA", "BELGIUM", "BRAZIL",      "CANADA", "DENMARK",  "FINLAND", "FRANCE", "GERMANY", "ITALY",
    "LATIN",   "MULTI",   "NETHERLANDS", "NORWAY", "PORTUGAL", "SPAIN",   "SWEDEN", "KINGDOM", "STATES",
};

/// One row of the personality table: a range of old operating levels.
struct PersonalityRange {
    int first;
    int last;
    std::string_view personality;
    std::string_view level_section;  ///< where the new level is written, or empty
    int first_level;                 ///< the new level of `first`; the others follow in order
};

// A level is mapped by its distance from `first`: 2003 lies 2 above 2001 and becomes 21 + 2 = 23.
// The ANSI row names no section, so its first_level is not written.
constexpr std::array<PersonalityRange, 4> kPersonalityRanges{{
    {2001, 2006, "Brantix", "TN3270", 21},
    {2009, 2014, "Brantix", "TN3270", 29},
    {998, 998, "SCO", "Dec", 999},
    {999, 999, "ANSI", "", 0},
}};

constexpr std::array<int, 5> kVtLevels{52, 100, 200, 300, 400};
// The position matters as well as the value: ConvertPersonality writes 7 plus the index, so 1100
// becomes 7, 1210 becomes 9 and 1470 becomes 20. Inserting a level shifts the results of those
// after it.
constexpr std::array<int, 14> kDgLevels{1100, 1200, 1210, 1211, 1214, 1215, 1220,
                                        1400, 1410, 1411, 1450, 1460, 1461, 1470};

// The first row that matches, ignoring case, wins. The result is a view into the table or the
// caller's `fallback`, so the text behind `fallback` must outlive the use of the result.
std::string_view Lookup(const auto& table, std::string_view from, std::string_view fallback) {
    for (const auto& row : table) {
        if (text::EqualsNoCase(row.from, from)) return row.to;
    }
    return fallback;
}

/// The base name of an old script or palette name, which may use either kind of slash.
std::string Stem(std::string_view name) {
    // The folder is cut first, so a dot in a folder name is not taken for the extension. `a.b.vsl`
    // gives `a.b`, and a name whose only dot comes first, such as `.vsl`, stays whole.
    const std::size_t slash = name.find_last_of("\\/");
    if (slash != std::string_view::npos) name.remove_prefix(slash + 1);
    const std::size_t dot = name.rfind('.');
    if (dot != std::string_view::npos && dot > 0) name = name.substr(0, dot);
    return std::string(name);
}

class SessionUpgrade {
public:
    SessionUpgrade(IConfigReadWrite* config, fs::path file, IniFile ini)
        : config_(config),
          file_(std::move(file)),
          ini_(std::move(ini)),
          macro_folder_(Host().GetFolder(HostFolder::UserMacros)) {}

    void Convert(std::string_view host_version);
    IniFile& Profile() { return ini_; }

private:
    std::string Str(std::string_view section, std::string_view key, std::string_view fallback = "",
                    std::size_t limit = kStringLength) const {
        // The fallback stands in only for a missing key; a key that is present but empty gives an
        // empty string, unlike in Int.
        std::string value = ini_.Get(section, key).value_or(std::string(fallback));
        if (value.size() > limit) value.resize(limit);
        return value;
    }
    int Int(std::string_view section, std::string_view key, int fallback) const {
        // As the profile's integer read: an empty value counts as missing.
        const auto value = ini_.Get(section, key);
        return value && !value->empty() ? text::ParseLeadingInt(*value) : fallback;
    }
    void Set(std::string_view section, std::string_view key, std::string_view value) {
        ini_.Set(section, key, value);
    }

    void ConvertCommMethod();
    void ConvertTransfer();
    void CollectStartupScript();
    void CollectMouseScripts();
    bool StoreMacros();
    void ConvertButtonPalette();
    void ConvertPersonality();

    std::string ScriptPath(std::string_view old_name) const;
    void AppendScript(std::string_view sub_name, std::string_view old_name);

    IConfigReadWrite* config_;
    fs::path file_;
    IniFile ini_;
    fs::path macro_folder_;
    std::string macro_text_;
    bool delete_startup_script_ = false;
    std::optional<std::array<std::string, 18>> new_mouse_values_;
};

// Drops the folder recorded in the old name, since scripts are looked for in the user's macro
// folder. With `/m` as that folder, `C:\old\login.vsl` becomes `/m/login.vsl`.
std::string SessionUpgrade::ScriptPath(std::string_view old_name) const {
    std::string folder = macro_folder_.string();
    if (folder.empty() || folder.back() != '/') folder += '/';
    return folder + Stem(old_name) + ".vsl";
}

void SessionUpgrade::AppendScript(std::string_view sub_name, std::string_view old_name) {
    const std::string path = ScriptPath(old_name);
    macro_text_ += "::'VSLFILE=" + path + "\n";
    macro_text_ += "::Sub " + std::string(sub_name) + "\n";
    macro_text_ += "::'! Converted from VSL file: " + path + "\n";
    std::optional<std::string> contents;
    // The search ignores case, so the file found may be spelled differently from `path`, which
    // follows the old name.
    if (const auto found = files::FindNoCase(macro_folder_, Stem(old_name) + ".vsl")) {
        contents = files::ReadFile(*found);
    }
    if (contents) {
        // Read as text: line ends become single line feeds.
        for (std::size_t i = 0; i < contents->size(); ++i) {
            if ((*contents)[i] == '\r' && i + 1 < contents->size() && (*contents)[i + 1] == '\n') continue;
            macro_text_ += (*contents)[i];
        }
    } else {
        // A script that cannot be found or read still yields a Sub holding this note, so a mouse
        // value that names the Sub has something to refer to.
        macro_text_ += "::'! ERROR -- Unable to locate VSL file: " + path + "\n";
    }
    macro_text_ += "\n::End Sub\n";
}

void SessionUpgrade::ConvertCommMethod() {
    const std::string old = Str("Comm", "CommMethod");
    Set("Session Settings", "Communication Method", Lookup(kCommMethods, old, "Telnet"));
    if (text::EqualsNoCase(old, "Cundrick.dll")) {
        const std::string port_name = Str("Comm-Serial", "PortName", "COM2");
        // "COM2" gives 2; a name too short to hold a number keeps the usual port.
        const std::string port = port_name.size() > 3 ? port_name.substr(3) : std::string("2");
        Set("Comm-Serial", "Communication Port", port);
        const int flow = Int("Comm-Serial", "FlowControl", 1);
        // Codes 2 and 3 trade places and anything else becomes 1. A second pass would swap them
        // back, so a file may go through this only once.
        Set("Comm-Serial", "FlowControl", flow == 2 ? "3" : flow == 3 ? "2" : "1");
    } else if (text::EqualsNoCase(old, "Elbrook.dll")) {
        Set("Comm-MeridianSuperLat", "AutoConnect", Str("Comm-LAT", "AutoConnect", "1"));
        Set("Comm-MeridianSuperLat", "ServiceName", Str("Comm-LAT", "ServiceName"));
    }
}

void SessionUpgrade::ConvertTransfer() {
    Set("Session Settings", "Xfer Method", Lookup(kXferMethods, Str("Xfer", "XferMethod"), "ZMODEM"));
    // The sense is inverted: a DupFileWarning that is missing or not 0 gives "0", and 0 gives "1".
    Set("Xfer-Kermit", "OverWriteExistingFile", Int("Xfer-Kermit", "DupFileWarning", 1) != 0 ? "0" : "1");
    Set("Xfer-Kermit", "PacketLength", std::to_string(Int("Xfer-Kermit", "OutPacketSize", 1024)));
    for (const char* section : {"Xfer-Kermit", "Xfer-XMODEM", "Xfer-YMODEM"}) {
        // The single old limit fills both new retry keys; a file without it gets 10 in each.
        const std::string retries = std::to_string(Int(section, "RetryLimit", 10));
        Set(section, "TotalRetries", retries);
        Set(section, "ConsecutiveRetries", retries);
        // `section` is a plain pointer, and comparing it with a string_view compares the text; the
        // addresses of two equal literals need not be equal.
        if (section == std::string_view("Xfer-Kermit")) {
            Set(section, "EndOfPacket", Str(section, "OutEOLChar"));
            Set(section, "StartOfPacket", Str(section, "OutStartOfPacket"));
            Set(section, "Padding", Str(section, "OutPadChar"));
        }
    }
    Set("Xfer-YMODEM", "YMODEMErrorCheckType", Str("Xfer-YMODEM", "XMODEMErrorCheckType"));
}

void SessionUpgrade::CollectStartupScript() {
    const std::string script = Str("Script", "ScriptStartupFile");
    if (script.empty()) return;
    // Only a mark: the key itself stays until Convert knows that the script's text has been
    // stored.
    delete_startup_script_ = true;
    AppendScript("Session_Connect", script);
}

void SessionUpgrade::CollectMouseScripts() {
    std::array<std::string, 18> values;
    bool changed = false;
    for (std::size_t i = 0; i < kMouseActions.size(); ++i) {
        CLocString holder(Str("Mouse", kMouseActions[i].from, "", kMouseLength));
        if (!holder.Empty()) {
            int at = FindField(holder, ',', kMouseScriptField);
            at = AdjustField(holder, at);
            if (at >= 0) {
                const int length = FieldLength(holder, at, ',');
                // The field is copied before RemoveField changes `holder`, because AppendScript
                // still needs the old script name afterwards.
                const std::string field =
                    holder.Text().substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length));
                if (text::ContainsNoCase(field, ".vsl")) {
                    RemoveField(holder, at, length);
                    InsertText(holder, at, kMouseActions[i].to);
                    AppendScript(kMouseActions[i].to, field);
                    changed = true;
                }
            }
        }
        values[i] = holder.Text();
    }
    // Once one value has changed, all 18 are kept, the untouched ones too, because Convert writes
    // the whole set back by index.
    if (changed) new_mouse_values_ = values;
}

// Converts macro_text_ and stores the macros in ini_. A false result from any step makes Convert
// leave the old script references in place.
bool SessionUpgrade::StoreMacros() {
    auto converter = CreateInstance<IScriptConverter>(CLSID_ScriptConverter);
    if (!converter || converter->Initialize(0, config_) != 0) return false;
    auto storage = CreateInstance<IMacroStorage>(CLSID_MacroStorage);
    if (!storage) return false;
    std::string converted;
    if (Failed(converter->Convert(macro_text_, &converted, 0))) return false;
    auto target = MakeComObject<CConfig>();
    // The target writes straight into ini_, so the macros reach the file in the same save as the
    // converted keys. It borrows the profile by pointer, so ini_ must outlive its use.
    target->OpenOnProfile(&ini_, file_, nullptr);
    const HRESULT stored = storage->StoreMacros(target.Get(), converted);
    // A success code is not enough by itself: a write through `target` that failed also counts as
    // a failure.
    return Succeeded(stored) && !target->WriteFailed();
}

void SessionUpgrade::ConvertButtonPalette() {
    const std::string palette = Str("Button Palette", "Filename");
    if (palette.empty()) return;
    ini_.DeleteSection("Button Palette");
    Set("Toolbars", "Count", "1");
    constexpr std::string_view section = "Toolbars - Toolbar1";
    Set(section, "Name", Stem(palette));
    Set(section, "Type", "1");
    Set(section, "Rows", "1");
    Set(section, "Dock Site", "0");
    Set(section, "Visible", "1");
    Set(section, "Floating", "0");
    Set(section, "X Position", "0");
    Set(section, "Y Position", "0");
    Set(section, "Placement", "0,1,-1,-1,-1,-1,-1,-1,-1,-1");
}

void SessionUpgrade::ConvertPersonality() {
    // Read once, before anything is written: for 998 the range table sets the Dec OperLevel to
    // 999, and that new value must not be taken for the old level 999 of the ANSI row.
    const int level = Int("Dec", "OperLevel", 0);
    // FTP remains when no table holds the level, such as the 0 of a missing key. Each outcome is a
    // non-empty name, which is how UpgradeOldSessionFile later tells that the file is no longer an
    // old one.
    std::string personality = "FTP";
    for (int vt : kVtLevels) {
        // The fallback 99 marks a missing key, so a missing key gives VT420 and any stored number
        // other than 99 gives VT340.
        if (level == vt) personality = Int("Graphics", "RegisMacroReport", 99) == 99 ? "VT420" : "VT340";
    }
    for (std::size_t i = 0; i < kDgLevels.size(); ++i) {
        if (level == kDgLevels[i]) {
            personality = "DG470";
            Set("DG470", "OperLevel", std::to_string(7 + static_cast<int>(i)));
        }
    }
    for (const auto& range : kPersonalityRanges) {
        if (level < range.first || level > range.last) continue;
        personality = std::string(range.personality);
        if (!range.level_section.empty()) {
            Set(range.level_section, "OperLevel", std::to_string(range.first_level + level - range.first));
        }
    }
    Set("Session Settings", "Personality", personality);

    if (text::EqualsNoCase(personality, "Brantix")) {
        Set("TN3270", "DefNullRep", "0");
        const std::string code_page = text::ToUpper(Str("TN3270", "CECP"));
        for (std::size_t i = 0; i < kCodePageWords.size(); ++i) {
            // The first word in table order wins: "United Kingdom" contains KINGDOM and becomes
            // 16. Without a match the old text stays.
            if (code_page.find(kCodePageWords[i]) != std::string::npos) {
                Set("TN3270", "CECP", std::to_string(i));
                break;
            }
        }
    }
    if (text::EqualsNoCase(personality, "DG470")) {
        Set("DG470", "CEOWorkStation", Str("Dec", "CEOWorkStation"));
        Set("DG470", "RemoveNull", Str("Comm", "CRNullFix"));
        // The fallback 10 makes a missing key count as not 0, which gives "0"; only a stored 0
        // gives "1".
        Set("DG470", "Term8Bit", Int("Dec", "7BitMode", 10) == 0 ? "1" : "0");
        Set("DG470", "KeyboardLanguage", std::to_string(Int("Dec", "KeyboardLanguage", 1) - 1));
        // Reads and rewrites the same key: 81 or a missing value becomes "0", any other number
        // "1".
        Set("Dec", "DECScreenWidth", Int("Dec", "DECScreenWidth", 81) == 81 ? "0" : "1");
    }
}

void SessionUpgrade::Convert(std::string_view host_version) {
    Set("Version", "ID", host_version);
    // Divides by 1024 and drops the remainder: 5000 becomes 4, 1000 becomes 0, and a missing key
    // gives 1.
    Set("ScrollBack", "ScrollBackSize", std::to_string(Int("ScrollBack", "ScrollBackSize", 1024) >> 10));

    const int state = Int("WindowPos", "State", 1);
    // State 0 becomes 3 and any other state 1. A file without these window keys gets
    // "0,1,-1,-1,-1,-1,0,0,200,200".
    const std::string placement = std::string("0,") + (state == 0 ? "3" : "1") + ",-1,-1,-1,-1," +
                                  std::to_string(Int("WindowPos", "UpperLeftX", 0)) + "," +
                                  std::to_string(Int("WindowPos", "UpperLeftY", 0)) + "," +
                                  std::to_string(Int("WindowPos", "LowerRightX", 200)) + "," +
                                  std::to_string(Int("WindowPos", "LowerRightY", 200));
    Set("Session Settings", "Placement", placement);

    ConvertCommMethod();
    ConvertTransfer();
    CollectStartupScript();
    CollectMouseScripts();
    // The old script references give way only once their text is stored as macros.
    if (!macro_text_.empty() && StoreMacros()) {
        if (delete_startup_script_) ini_.DeleteKey("Script", "ScriptStartupFile");
        if (new_mouse_values_) {
            for (std::size_t i = 0; i < kMouseActions.size(); ++i) {
                Set("Mouse", kMouseActions[i].from, (*new_mouse_values_)[i]);
            }
        }
    }
    ConvertButtonPalette();

    const std::string language = Str("International", "LanguageID");
    // A value outside the table is its own fallback and so stays as it was.
    Set("International", "LanguageID", Lookup(kLanguages, language, language));
    ConvertPersonality();
}

/// Saves the converted file whole. A read-only file is made writable only for this save and gets its
/// exact mode back at once.
bool SaveProfile(const IniFile& ini, const fs::path& file) {
    std::error_code error;
    const fs::perms mode = fs::status(file, error).permissions();
    if (error) return false;
    const bool read_only = (mode & fs::perms::owner_write) == fs::perms::none;
    // A failure here lands in `error` and the save is then not tried. The old mode is put back
    // whether or not the save worked.
    if (read_only) fs::permissions(file, mode | fs::perms::owner_write, error);
    const bool saved = !error && !ini.Save(file, files::FileMode::Keep);
    if (read_only) fs::permissions(file, mode, error);
    return saved;
}

// Looks only at the read bits of group and others: mode 0600 gives Private, 0644 gives Keep, and
// so does a mode that cannot be read.
files::FileMode BackupMode(const fs::path& file) {
    std::error_code error;
    const fs::perms mode = fs::status(file, error).permissions();
    const fs::perms shared = fs::perms::group_read | fs::perms::others_read;
    return !error && (mode & shared) == fs::perms::none ? files::FileMode::Private : files::FileMode::Keep;
}

}  // namespace

void UpgradeOldSessionFile(IConfigReadWrite* config, const fs::path& file, std::string_view file_version,
                           std::string_view host_version) {
    if (!files::HasExtensionNoCase(file, ".vlw")) return;
    const auto bytes = files::ReadFile(file);
    if (!bytes) return;
    // The backups below are written from `bytes` and not from `ini`, so they hold the file exactly
    // as it was read.
    IniFile ini(*bytes);
    fs::path backup = file;
    backup.replace_extension(".BAK");

    if (!file_version.empty()) {
        // A versioned file older than the host: only the backup is made.
        files::WriteFileAtomically(backup, *bytes, BackupMode(file));
        return;
    }
    if (!ini.Get("Session Settings", "Personality").value_or(std::string()).empty()) {
        // A current file without a version: it only gets one; backups are left alone.
        ini.Set("Version", "ID", host_version);
        SaveProfile(ini, file);
        return;
    }
    if (files::WriteFileAtomically(backup, *bytes, BackupMode(file))) return;  // no backup, no conversion
    // The profile moves into the converter, so `ini` must not be used after this; the result comes
    // back through Profile().
    SessionUpgrade upgrade(config, file, std::move(ini));
    upgrade.Convert(host_version);
    SaveProfile(upgrade.Profile(), file);
}

}  // namespace keswin::config

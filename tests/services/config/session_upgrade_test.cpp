/*
 * Checks what opening a session file for reading does to an old file on disk. Tests write ini
 * text, open it through a fresh config object and then parse the file again, so they judge the
 * stored bytes and not the state in memory. The cases cover the translation of values, the backup
 * written beside the file, the versions that are left alone and the file mode. The last test also
 * loads a script module, registers it and expects the old script references to become stored
 * macros.
 */
#include <map>
#include <string>

#include "config_fixture.h"
#include "platform/profile.h"
#include "utility/host_services.h"

namespace keswin {
namespace {

namespace fs = std::filesystem;
using testing::ConfigTest;

// An old session file as the previous generation wrote it: no "Version" section.
const std::string kOldSession =
    "[WindowPos]\r\nState=0\r\nUpperLeftX=10\r\nUpperLeftY=20\r\nLowerRightX=630\r\nLowerRightY=470\r\n"
    "[ScrollBack]\r\nScrollBackSize=65536\r\n"
    "[Comm]\r\nCommMethod=CUNDRICK.DLL\r\n"
    "[Comm-Serial]\r\nPortName=COM3\r\nFlowControl=2\r\n"
    "[Xfer]\r\nXferMethod=gorvath.dll\r\n"
    "[Xfer-Kermit]\r\nDupFileWarning=1\r\nOutPacketSize=90\r\nRetryLimit=5\r\nOutEOLChar=13\r\n"
    "OutStartOfPacket=1\r\nOutPadChar=0\r\n"
    "[Xfer-YMODEM]\r\nXMODEMErrorCheckType=2\r\n"
    "[Script]\r\nScriptStartupFile=C:\\VLWIN\\SCRIPTS\\LOGIN.VSL\r\n"
    "[Mouse]\r\nLeftButtonDblClick=1,0,0,0,C:\\VLWIN\\SCRIPTS\\Click.vsl\r\nRightButtonClick=2,0,0,0,\r\n"
    "[Button Palette]\r\nFilename=C:\\VLWIN\\PALETTES\\MAIN.BTN\r\n"
    "[International]\r\nLanguageID=fr\r\n"
    "[Dec]\r\nOperLevel=2004\r\n"
    "[TN3270]\r\nCECP=United Kingdom English\r\nDefNullRep=1\r\n"
    "; kept as it was\r\n[Other]\r\nKeep=caf\xE9\r\n";

// Joins the two halves that the tests combine: opening a file, which may rewrite it, and reading
// the result back. No config object outlives OpenForReading, so a later Read sees what was left on
// disk.
class SessionUpgradeTest : public ConfigTest {
protected:
    /// Opens a file for reading as a session does, which upgrades it when it is old.
    void OpenForReading(const fs::path& file) {
        // A new config for each open keeps the second open of a file from relying on anything
        // remembered from the first.
        auto c = NewConfig();
        c->Open(file.c_str(), false, "Personality\\Brantix", "Session Settings");
    }
    IniFile Profile(const fs::path& file) { return IniFile(Read(file)); }
    // An absent key gives "<missing>", which an empty value cannot be mistaken for. The macro test
    // needs this: ScriptStartupFile must be gone, while AltRightButtonDblClick must exist and be
    // empty.
    std::string Get(const IniFile& ini, const char* section, const char* key) {
        return ini.Get(section, key).value_or("<missing>");
    }
};

// Runs one file with many old sections through a single conversion, then opens it again to show
// that the second open does nothing.
TEST_F(SessionUpgradeTest, AnOldFileIsConvertedOnceWithAByteIdenticalBackup) {
    const auto file = Write("Old Host.VLW", kOldSession);
    OpenForReading(file);
    // The backup is compared with the original text as a whole, including the CRLF ends, the
    // comment and the byte 0xE9.
    EXPECT_EQ(Read(PathOf("Old Host.BAK")), kOldSession);

    const IniFile ini = Profile(file);
    // Maps a section and key to the value expected after conversion. Some values are computed:
    // 65536 becomes 64 (65536 / 1024), and "COM3" becomes "3". Some switch sense: DupFileWarning=1
    // turns into OverWriteExistingFile=0. One old key can also feed several new ones, as
    // RetryLimit=5 fills both retry counts. Xfer-XMODEM has no old section here and still gets its
    // 10 retries.
    const std::map<std::pair<std::string, std::string>, std::string> expected = {
        {{"Version", "ID"}, "7.0"},
        {{"ScrollBack", "ScrollBackSize"}, "64"},
        {{"Session Settings", "Placement"}, "0,3,-1,-1,-1,-1,10,20,630,470"},
        {{"Session Settings", "Communication Method"}, "Serial"},
        {{"Comm-Serial", "Communication Port"}, "3"},
        {{"Comm-Serial", "FlowControl"}, "3"},
        {{"Session Settings", "Xfer Method"}, "Kermit"},
        {{"Xfer-Kermit", "OverWriteExistingFile"}, "0"},
        {{"Xfer-Kermit", "PacketLength"}, "90"},
        {{"Xfer-Kermit", "TotalRetries"}, "5"},
        {{"Xfer-Kermit", "ConsecutiveRetries"}, "5"},
        {{"Xfer-Kermit", "EndOfPacket"}, "13"},
        {{"Xfer-Kermit", "StartOfPacket"}, "1"},
        {{"Xfer-Kermit", "Padding"}, "0"},
        {{"Xfer-XMODEM", "TotalRetries"}, "10"},
        {{"Xfer-YMODEM", "YMODEMErrorCheckType"}, "2"},
        {{"Toolbars", "Count"}, "1"},
        {{"Toolbars - Toolbar1", "Name"}, "MAIN"},
        {{"Toolbars - Toolbar1", "Placement"}, "0,1,-1,-1,-1,-1,-1,-1,-1,-1"},
        {{"Button Palette", "Filename"}, "<missing>"},
        {{"International", "LanguageID"}, "0x040C"},
        {{"Session Settings", "Personality"}, "Brantix"},
        {{"TN3270", "OperLevel"}, "24"},
        {{"TN3270", "DefNullRep"}, "0"},
        {{"TN3270", "CECP"}, "16"},
        {{"Other", "Keep"}, "caf\xE9"},
        // No script converter is installed: the old script references stay as they were.
        {{"Script", "ScriptStartupFile"}, "C:\\VLWIN\\SCRIPTS\\LOGIN.VSL"},
        {{"Mouse", "LeftButtonDblClick"}, "1,0,0,0,C:\\VLWIN\\SCRIPTS\\Click.vsl"},
    };
    for (const auto& [where, value] : expected) {
        EXPECT_EQ(Get(ini, where.first.c_str(), where.second.c_str()), value)
            << where.first << "/" << where.second;
    }
    // The raw text is searched because a lookup by section and key cannot show that a comment line
    // survived.
    EXPECT_NE(Read(file).find("; kept as it was\r\n"), std::string::npos);
    EXPECT_NE(Read(file).find("[Other]\r\nKeep=caf\xE9\r\n"), std::string::npos);

    // Converted once: the next open finds a current file and leaves it and its backup alone.
    const std::string converted = Read(file);
    // Different text in the backup makes an unwanted second backup visible: it would overwrite
    // this string with the converted file.
    Write("Old Host.BAK", "user's own backup");
    OpenForReading(file);
    EXPECT_EQ(Read(file), converted);
    EXPECT_EQ(Read(PathOf("Old Host.BAK")), "user's own backup");
}

// Each row is a small old file and the one value it must lead to, so a row can name just the
// settings that matter to it.
TEST_F(SessionUpgradeTest, SettingsAreRenumberedByTheirTables) {
    struct Case {
        const char* lines;
        const char* section;
        const char* key;
        const char* value;
    };
    // Unknown input is treated differently by setting. An unknown CommMethod falls back to
    // "Telnet", while an unknown CECP or LanguageID is kept as written. FlowControl is renumbered
    // by table and not by an offset: 3 becomes 2 here, and 2 becomes 3 in the test above.
    // 7BitMode=0 turns into Term8Bit=1, because the new key has the opposite sense.
    const Case cases[] = {
        {"[WindowPos]\r\nState=1\r\n", "Session Settings", "Placement", "0,1,-1,-1,-1,-1,0,0,200,200"},
        // An empty value reads as its default, as a missing one does.
        {"[WindowPos]\r\nState=\r\nLowerRightX= \r\n", "Session Settings", "Placement",
         "0,1,-1,-1,-1,-1,0,0,200,200"},
        {"[ScrollBack]\r\nScrollBackSize=\r\n", "ScrollBack", "ScrollBackSize", "1"},
        {"[Comm]\r\nCommMethod=Cundrick.dll\r\n[Comm-Serial]\r\nFlowControl=3\r\n", "Comm-Serial",
         "FlowControl", "2"},
        {"[Comm]\r\nCommMethod=Cundrick.dll\r\n[Comm-Serial]\r\nFlowControl=5\r\n", "Comm-Serial",
         "FlowControl", "1"},
        {"[Comm]\r\nCommMethod=Cundrick.dll\r\n", "Comm-Serial", "Communication Port", "2"},
        {"[Comm]\r\nCommMethod=elbrook.DLL\r\n[Comm-LAT]\r\nServiceName=VAX\r\n", "Comm-MeridianSuperLat",
         "ServiceName", "VAX"},
        {"[Comm]\r\nCommMethod=elbrook.DLL\r\n", "Comm-MeridianSuperLat", "AutoConnect", "1"},
        {"[Comm]\r\nCommMethod=Other.dll\r\n", "Session Settings", "Communication Method", "Telnet"},
        {"", "Session Settings", "Xfer Method", "ZMODEM"},
        {"[Dec]\r\nOperLevel=2007\r\n", "Session Settings", "Personality", "FTP"},
        {"[Dec]\r\nOperLevel=2014\r\n", "TN3270", "OperLevel", "34"},
        {"[Dec]\r\nOperLevel=998\r\n", "Dec", "OperLevel", "999"},
        {"[Dec]\r\nOperLevel=999\r\n", "Session Settings", "Personality", "ANSI"},
        {"[Dec]\r\nOperLevel=300\r\n", "Session Settings", "Personality", "VT420"},
        {"[Dec]\r\nOperLevel=52\r\n[Graphics]\r\nRegisMacroReport=1\r\n", "Session Settings", "Personality",
         "VT340"},
        {"[Dec]\r\nOperLevel=1214\r\n", "DG470", "OperLevel", "11"},
        {"[Dec]\r\nOperLevel=1470\r\n", "DG470", "OperLevel", "20"},
        {"[Dec]\r\nOperLevel=1100\r\n[Dec]\r\nDECScreenWidth=132\r\n", "Session Settings", "Personality",
         "DG470"},
        {"[Dec]\r\nOperLevel=1100\r\nKeyboardLanguage=3\r\n7BitMode=0\r\n", "DG470", "KeyboardLanguage", "2"},
        {"[Dec]\r\nOperLevel=1100\r\n7BitMode=0\r\n", "DG470", "Term8Bit", "1"},
        {"[Dec]\r\nOperLevel=1100\r\n", "Dec", "DECScreenWidth", "0"},
        {"[Dec]\r\nOperLevel=2001\r\n[TN3270]\r\nCECP=us english (STATES)\r\n", "TN3270", "CECP", "17"},
        {"[Dec]\r\nOperLevel=2001\r\n[TN3270]\r\nCECP=Klingon\r\n", "TN3270", "CECP", "Klingon"},
        {"[International]\r\nLanguageID=xx\r\n", "International", "LanguageID", "xx"},
        {"[Mouse]\r\nRightButtonClick=2,0,0,0,\r\n", "Mouse", "RightButtonClick", "2,0,0,0,"},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Numbered names give each row a file of its own, since a file already converted by an
        // earlier row would no longer count as old.
        const auto file = Write("case" + std::to_string(++n) + ".vlw", c.lines);
        OpenForReading(file);
        EXPECT_EQ(Get(Profile(file), c.section, c.key), c.value) << c.lines;
    }
}

// Walks through the conditions under which an open must leave a file's text alone, or add no more
// than a version to it.
TEST_F(SessionUpgradeTest, OnlySessionFilesWithABackupAreTouched) {
    // Not a session file by its extension, even inside a folder whose name has it.
    fs::create_directory(PathOf("folder.vlw"));
    const auto inside = Write("folder.vlw/old.ini", kOldSession);
    OpenForReading(inside);
    EXPECT_EQ(Read(inside), kOldSession);

    // An older versioned file only gets a fresh backup, at every open.
    const std::string versioned = "[Version]\r\nID=6.0\r\n" + kOldSession;
    // 6.0 is below the 7.0 that a conversion writes, yet having any version is enough to keep the
    // old sections from being translated.
    const auto older = Write("older.vlw", versioned);
    OpenForReading(older);
    EXPECT_EQ(Read(older), versioned);
    EXPECT_EQ(Read(PathOf("older.BAK")), versioned);

    // As new as the host: nothing at all.
    const auto current = Write("current.vlw", "[Version]\r\nID=7.0\r\n" + kOldSession);
    OpenForReading(current);
    EXPECT_FALSE(fs::exists(PathOf("current.BAK")));

    // A current file without a version gets one; its backup is left alone.
    const auto unversioned = Write("plain.vlw", "[Session Settings]\r\nPersonality=Brantix\r\n");
    Write("plain.BAK", "kept");
    OpenForReading(unversioned);
    // The version section goes at the end and the existing lines keep their bytes.
    EXPECT_EQ(Read(unversioned), "[Session Settings]\r\nPersonality=Brantix\r\n[Version]\r\nID=7.0\r\n");
    EXPECT_EQ(Read(PathOf("plain.BAK")), "kept");

    // No backup, no conversion.
    const auto blocked = Write("blocked.vlw", kOldSession);
    // A directory under the backup's name makes it impossible to write the backup there, and the
    // session file must then stay as it was.
    fs::create_directory(PathOf("blocked.BAK"));
    OpenForReading(blocked);
    EXPECT_EQ(Read(blocked), kOldSession);
}

TEST_F(SessionUpgradeTest, AReadOnlyFileIsConvertedAndKeepsItsExactMode) {
    const auto file = Write("locked.vlw", kOldSession);
    // Group read is included so that the check can tell the restored mode from a plain owner-only
    // one.
    const auto mode = fs::perms::owner_read | fs::perms::group_read;
    fs::permissions(file, mode);
    OpenForReading(file);
    EXPECT_EQ(Get(Profile(file), "Version", "ID"), "7.0");
    // The mask keeps just the owner, group and others bits for the comparison.
    EXPECT_EQ(fs::status(file).permissions() & fs::perms::all, mode);
}

// With a converter and a storage registered, script files are gathered into one text, converted,
// stored as macros, and the old references are replaced by macro names.
TEST_F(SessionUpgradeTest, StoredMacrosReplaceTheOldScriptReferences) {
    ModuleInstance* fake = ModuleLoader::Load(KESWIN_FAKE_SCRIPT_MODULE);
    ASSERT_TRUE(fake);
    // Registration has to come before the file is opened, as the upgrade finds both components
    // through it.
    ASSERT_EQ(reinterpret_cast<DllPlainFunction>(fake->GetExport("DllRegisterServer"))(), S_OK);

    const fs::path macros = Host().GetFolder(HostFolder::UserMacros);
    fs::create_directories(macros);
    // The case differs on purpose from LOGIN.VSL in the session. The old folder C:\VLWIN\SCRIPTS
    // plays no part: the script is looked up by its file name in the user's macro folder, whatever
    // its case.
    std::ofstream(macros / "Login.VSL", std::ios::binary) << "send \"logon\"\r\nwait 2\r\n";

    const auto file = Write("macros.vlw", kOldSession);
    OpenForReading(file);
    const IniFile ini = Profile(file);
    // The expected paths keep the session's spelling of the name, with the extension in lower
    // case. Click.vsl is never created, which leads to the error line below.
    const std::string p_login = (macros / "LOGIN.vsl").string();
    const std::string p_click = (macros / "Click.vsl").string();
    // "'converted" appears once, so the converter got both scripts as one text. A missing script
    // still gets its Sub, holding an error remark, so the mouse setting has a macro to name.
    const std::vector<std::string> lines = {
        "'converted",
        "::'VSLFILE=" + p_login,
        "::Sub Session_Connect",
        "::'! Converted from VSL file: " + p_login,
        "send \"logon\"",
        "wait 2",
        "",
        "::End Sub",
        "::'VSLFILE=" + p_click,
        "::Sub Session_Mouse_LeftDoubleClick",
        "::'! Converted from VSL file: " + p_click,
        "::'! ERROR -- Unable to locate VSL file: " + p_click,
        "",
        "::End Sub",
    };
    // The count is asserted first: a wrong one stops the test here instead of failing line after
    // line.
    ASSERT_EQ(Get(ini, "Macros", "Count"), std::to_string(lines.size()));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(Get(ini, "Macros", ("Line" + std::to_string(i + 1)).c_str()), lines[i]) << i;
    }
    EXPECT_EQ(Get(ini, "Script", "ScriptStartupFile"), "<missing>");
    // Just the path after the fourth comma is replaced by the macro's name.
    EXPECT_EQ(Get(ini, "Mouse", "LeftButtonDblClick"), "1,0,0,0,Session_Mouse_LeftDoubleClick");
    EXPECT_EQ(Get(ini, "Mouse", "RightButtonClick"), "2,0,0,0,");
    EXPECT_EQ(Get(ini, "Mouse", "AltRightButtonDblClick"), "");  // all eighteen are written back
    EXPECT_EQ(Read(PathOf("macros.BAK")), kOldSession);
}

}  // namespace
}  // namespace keswin

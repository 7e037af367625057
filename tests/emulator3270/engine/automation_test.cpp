// The automation questions scripts ask about fields, and the settings exchange.

#include <gtest/gtest.h>

#include <map>

#include "emulator3270/engine/automation_queries.h"
#include "engine_harness.h"
#include "interfaces/config.h"

namespace keswin::tn3270::testing {
namespace {

// Drives the engine through a harness that feeds it host records and keystrokes, then checks two
// surfaces: the read-only questions about fields and screen text, and the transfer of settings to
// and from a configuration store. The settings tests swap the real store for in-memory maps keyed
// "section/key". One engine writes into the map, the direction flag is flipped, and a second
// engine reads the same map, so a value has to survive both directions. The last test checks where
// an erase-write begins storing.
TEST(Automation, FieldQuestionsReadTheGoverningAttribute) {
    EngineHarness h;
    // Protected field at 0 ("AB"), numeric unprotected field at 80 (row 1), cursor at 81.
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x60, 0xC1, 0xC2, 0x11, 0xC1, 0x50, 0x1D, 0x50, 0x13});
    // The last argument is the origin: with 1, row 2 column 5 means address 1 * 80 + 4 = 84.
    C3270AutomationQueries q(&h.engine, true, 1);
    EXPECT_TRUE(q.In3270());
    EXPECT_FALSE(q.InsertMode());
    EXPECT_FALSE(q.FieldModified());
    // Typing is what sets the modified state here, and it moves the cursor from 81 to 83, still
    // inside the field that starts at 80.
    h.Type("12");
    EXPECT_TRUE(q.FieldModified());
    EXPECT_TRUE(q.BufferModified());
    EXPECT_TRUE(q.BufferFormatted());
    // Cells never written by the host: protection comes from the field.
    EXPECT_TRUE(q.IsProtected(1, 10));
    EXPECT_FALSE(q.IsProtected(2, 5));
    EXPECT_TRUE(q.IsNumeric(2, 5));
    EXPECT_FALSE(q.IsNumeric(1, 2));
    // IsFieldMark counts from 0; the others from the origin.
    EXPECT_TRUE(q.IsFieldMark(0, 0));
    EXPECT_TRUE(q.IsFieldMark(1, 0));
    EXPECT_FALSE(q.IsFieldMark(1, 1));
    // The attribute occupies address 80, so the first data cell is 81: row 2, column 2 from origin
    // 1. No attribute follows before the end of the buffer, so the field ends at address 1919, row
    // 24, column 80.
    EXPECT_EQ(q.FieldStartRow(), 2);
    EXPECT_EQ(q.FieldStartCol(), 2);
    EXPECT_EQ(q.FieldEndRow(), 24);
    EXPECT_EQ(q.FieldEndCol(), 80);
    // The field's data runs from address 1 to 79, up to the attribute at 80: 79 cells, two written
    // and 77 nulls that come back as blanks.
    EXPECT_EQ(q.FieldText(1, 2), std::string("AB") + std::string(77, ' '));
    // Native text keeps the host's EBCDIC codes, and the end column is included: columns 2 to 3
    // give two bytes.
    EXPECT_EQ(q.NativeScreenText(1, 2, 1, 3), "\xC1\xC2");
    C3270AutomationQueries line_mode(&h.engine, false, 1);
    EXPECT_FALSE(line_mode.In3270());
    // Without an engine the answers are the restrictive ones, locked and protected, so a script is
    // not told it may type.
    C3270AutomationQueries none(nullptr, false, 1);
    EXPECT_TRUE(none.KeyboardLocked());
    EXPECT_TRUE(none.IsProtected(1, 1));
}

TEST(Automation, FieldTextOfAnUnformattedScreenIsTheWholeScreen) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0xC8, 0xC9});
    C3270AutomationQueries q(&h.engine, true, 1);
    const std::string text = q.FieldText(1, 1);
    EXPECT_EQ(text.size(), 1920u);
    EXPECT_EQ(text.substr(0, 3), "HI ");
}

// Keeps exchanged settings in maps; `writing` picks the direction. Bools and ints share one map,
// so a test can read or plant either as a number.
class MapExchange : public ConfigExchange {
public:
    void SelectSection(const std::string& section) override { section_ = section; }
    void ExchangeBool(const std::string& key, bool& value) override { Exchange(key, value); }
    void ExchangeInt(const std::string& key, int& value) override { Exchange(key, value); }
    void ExchangeString(const std::string& key, std::string& value) override {
        auto& slot = strings[section_ + "/" + key];
        if (writing) {
            // On reading, a missing or empty string leaves the caller's value alone. The lookup
            // above creates an empty slot for a missing key, so presence in the map proves
            // nothing.
            slot = value;
        } else if (!slot.empty()) {
            value = slot;
        }
    }
    template <typename T>
    void Exchange(const std::string& key, T& value) {
        const std::string name = section_ + "/" + key;
        if (writing) {
            // A bool is stored as 0 or 1. On reading, an absent key keeps the caller's value,
            // which is how defaults survive.
            ints[name] = static_cast<int>(value);
        } else if (ints.count(name)) {
            value = static_cast<T>(ints[name]);
        }
    }
    bool writing = true;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;

private:
    std::string section_;
};

TEST(Settings, ExchangeWithTheSessionFile) {
    EngineHarness h;
    auto& s = h.engine.State().settings;
    s.cecp = 7;
    s.auto_skip = false;
    h.engine.State().tab_stops.Set(3, true);
    MapExchange file;
    h.engine.ExchangeSettings(&file);
    EXPECT_EQ(file.ints["TN3270/CECP"], 7);
    EXPECT_EQ(file.ints["TN3270/AutoSkip"], 0);
    // There is one character per tab position: index 3 is the stop set above, while index 7 was
    // set without this test's help.
    EXPECT_EQ(file.strings["Dec/TabStops"].substr(0, 8), "00010001");
    EXPECT_FALSE(s.settings_not_read);

    EngineHarness other;
    file.writing = false;
    file.ints["TN3270/CECP"] = 40;  // out of range: the default
    other.engine.ExchangeSettings(&file);
    EXPECT_EQ(other.engine.State().settings.cecp, 17);
    EXPECT_FALSE(other.engine.State().settings.auto_skip);
    EXPECT_TRUE(other.engine.State().tab_stops.At(3));
    // A null exchange marks the settings as not read, even though the previous call had read them.
    other.engine.ExchangeSettings(nullptr);
    EXPECT_TRUE(other.engine.State().settings.settings_not_read);
}

/// A configuration object over a map, enough for the typed exchanges.
class FakeConfig : public IConfigReadWrite {
public:
    HRESULT QueryInterface(const Guid&, void** out) override {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    // Reference counts are constant because the tests hold this object on the stack; Release must
    // never delete it.
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    int Open(const char*, bool, const char*, const char*) override { return 1; }
    void PushStringSource(const char*) override {}
    void PopStringSource() override {}
    int SelectSectionById(unsigned) override { return 0; }
    int SelectSection(const char* section) override {
        // The section stays selected for the following keys until another call replaces it.
        section_ = section;
        return 1;
    }
    int IsWriteMode() override { return writing; }
    int IntById(unsigned, int*) override { return 0; }
    int Int(const char* key, int* value) override { return Exchange(key, value); }
    int StringBufById(unsigned, char*, std::size_t) override { return 0; }
    int StringBuf(const char*, char*, std::size_t) override { return 0; }
    int StringById(unsigned, std::string*) override { return 0; }
    // Returns 1 when a value was transferred and 0 when the key is absent, leaving `*value`
    // untouched. Unlike MapExchange, a stored empty string counts as found.
    int String(const char* key, std::string* value) override {
        const std::string name = section_ + "/" + key;
        if (writing) {
            strings[name] = *value;
        } else if (strings.count(name)) {
            *value = strings[name];
        } else {
            return 0;
        }
        return 1;
    }
    int BoolById(unsigned, int*) override { return 0; }
    int Bool(const char* key, int* value) override { return Exchange(key, value); }
    int SetFile(const char*) override { return 1; }
    int Flush() override { return 1; }
    void SelectFile(const char*) override {}
    void GetFileName(std::string*) override {}
    int RawGetInt(const char*, const char*, int d) override { return d; }
    void RawGetString(const char*, const char*, const char*, std::string*) override {}
    int RawWriteInt(const char*, const char*, int) override { return 1; }
    int RawWriteString(const char*, const char*, const char*) override { return 1; }
    void SearchFile(const char*, const char*) override {}
    int FirstKeyValue(std::string*, std::string*) override { return 0; }
    int NextKeyValue(std::string*, std::string*) override { return 0; }
    void DeleteSection() override {}
    void GetFileVersion(std::string*) override {}
    void UpgradeSessionFile(std::string, std::string, std::string) override {}

    // Serves both Int and Bool, with the same 1 or 0 result as String. Looking up with count first
    // keeps a failed read from adding the key.
    int Exchange(const char* key, int* value) {
        const std::string name = section_ + "/" + key;
        if (writing) {
            ints[name] = *value;
        } else if (ints.count(name)) {
            *value = ints[name];
        } else {
            return 0;
        }
        return 1;
    }
    int writing = 1;
    std::map<std::string, int> ints;
    std::map<std::string, std::string> strings;

private:
    std::string section_;
};

TEST(Settings, ReadWriteConfigThroughTheConfigurationObject) {
    EngineHarness h;
    h.engine.State().settings.oper_level = 24;
    h.engine.State().settings.null_handling = true;
    FakeConfig file;
    EXPECT_EQ(h.engine.ReadWriteConfig(&file), 1);
    EXPECT_EQ(file.ints["TN3270/OperLevel"], 24);
    EXPECT_EQ(file.ints["TN3270/NullHandling"], 1);
    EXPECT_EQ(file.strings["Dec/TabStops"].size(), 132u);
    EngineHarness other;
    file.writing = 0;
    other.engine.ReadWriteConfig(&file);
    EXPECT_EQ(other.engine.GetModel(), 24);
    EXPECT_TRUE(other.engine.State().settings.null_handling);
    EXPECT_FALSE(other.engine.State().settings.settings_not_read);
    // The return value is 1 even for a null configuration, so settings_not_read is what tells the
    // two outcomes apart.
    EXPECT_EQ(other.engine.ReadWriteConfig(nullptr), 1);
    EXPECT_TRUE(other.engine.State().settings.settings_not_read);
    // A file without 3270 settings keeps the defaults, which a BIND image may still change.
    EngineHarness fresh;
    // With no keys stored, reads return 0, and that leaves settings_not_read set although a
    // configuration object was supplied.
    FakeConfig empty;
    empty.writing = 0;
    fresh.engine.ReadWriteConfig(&empty);
    EXPECT_TRUE(fresh.engine.State().settings.settings_not_read);
    EXPECT_EQ(fresh.engine.GetModel(), 21);
}

TEST(Settings, ClearAlwaysResetsTheWriteAddress) {
    EngineHarness h;
    // A bare SBA leaves nothing stored; the next EW still writes from address 0.
    h.ReceiveRecord({0xF1, 0x00, 0x11, 0x40, 0x50});
    h.ReceiveRecord({0xF5, 0x00, 0xC1});
    EXPECT_EQ(h.engine.ps().At(0).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(16).character, 0x00);
}

}  // namespace
}  // namespace keswin::tn3270::testing

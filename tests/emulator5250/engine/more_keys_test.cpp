// The remaining 5250 keys and the engine's settings.

#include <gtest/gtest.h>

#include <map>

#include "emulator5250/engine/engine_fixture.h"
#include "interfaces/config.h"

namespace keswin::tn5250::testing {
namespace {

// Further keys, text pasting and settings are tested in the same way: a host record sets up
// fields, key codes edit or move, and the test compares cells, cursor, error code or sent record.
// The last tests change the settings themselves and pass them through a configuration object held
// in memory.
constexpr int kEnter = 119, kFieldAdvance = 112, kInsert = 39, kErase = 122, kLeft = 42, kNewLine = 121,
              kAttention = 25, kDelete = 40, kEraseToEnd = 30, kFieldBackspace = 38;

// Turning auto_reset off makes an operator error stay and lock the keyboard, so a test must press
// Reset (115) before it can go on editing.
class MoreKeys5250Test : public EngineTest {
protected:
    MoreKeys5250Test() : EngineTest(NoAutoReset()) {}
    static C5250Settings NoAutoReset() {
        C5250Settings s;
        s.auto_reset = false;
        return s;
    }
    /// Fields at row 2, 3 and 4, column 2, four cells each, with the given format words and one
    /// control word each (0 for none); Read MDT pending.
    void ThreeFields(std::uint16_t a, std::uint16_t fcw_a, std::uint16_t b, std::uint16_t c) {
        Bytes data{0x04, 0x40, 0x04, 0x11, 0x00, 0x08};
        // Appends one field definition to data. The order is fixed: format word, optional control
        // word, attribute 0x20, length.
        const auto field = [&](std::uint8_t row, std::uint16_t ffw, std::uint16_t fcw) {
            data.insert(data.end(), {0x11, row, 0x01, 0x1D, static_cast<std::uint8_t>(ffw >> 8),
                                     static_cast<std::uint8_t>(ffw)});
            // Zero can mean "none" because a control word has its top bit set, as in 0x8803.
            // Writing two zero bytes here would break the field definition.
            if (fcw)
                data.insert(data.end(),
                            {static_cast<std::uint8_t>(fcw >> 8), static_cast<std::uint8_t>(fcw)});
            data.insert(data.end(), {0x20, 0x00, 0x04});
        };
        field(2, a, fcw_a);
        field(3, b, 0);
        field(4, c, 0);
        data.insert(data.end(), {0x04, 0x52, 0x00, 0x00});
        Host(3, data);
    }
};

// Bit 0x0008 makes the second field mandatory. Enter with that field untouched sends nothing, and
// the cursor goes to its start, 2 * 80 + 1 = 161.
TEST_F(MoreKeys5250Test, MandatoryEntryStopsTheAidKey) {
    ThreeFields(0x4000, 0, 0x4008, 0x4000);
    Key(kEnter);
    EXPECT_TRUE(TakeSent().empty());
    EXPECT_EQ(engine.State().operator_error, 0x0007);
    EXPECT_EQ(engine.Space().cursor, 2 * 80 + 1);
}

// The value 7 in the low bits asks for all cells or none. One of four is filled, so the cursor may
// not leave and stays after the A.
TEST_F(MoreKeys5250Test, MandatoryFillKeepsTheCursorInAPartlyFilledField) {
    ThreeFields(0x4007, 0, 0x4000, 0x4000);
    Type("A");
    Key(kFieldAdvance);
    EXPECT_EQ(engine.State().operator_error, 0x0014);
    EXPECT_EQ(engine.Space().cursor, 82);
}

TEST_F(MoreKeys5250Test, CursorProgressionAndNewLine) {
    // Control word 0x8803 names field 3 as the next one, so the first Field Advance skips field 2.
    ThreeFields(0x4000, 0x8803, 0x4000, 0x4000);
    Key(kFieldAdvance);
    EXPECT_EQ(engine.Space().cursor, 3 * 80 + 1);  // field 3, as the first field names it
    Key(kFieldAdvance);
    EXPECT_EQ(engine.Space().cursor, 81);  // wraps to field 1
    // New Line goes by rows and not by the control word: from row 2 it reaches the field on row 3.
    Key(kNewLine);
    EXPECT_EQ(engine.Space().cursor, 2 * 80 + 1);
}

TEST_F(MoreKeys5250Test, FieldBackspaceGoesToTheStartOfAContinuedFieldFromAnySegment) {
    // A continued field on rows 2 and 3, and a field on row 5.
    Host(0, {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x01,
             0x24, 0x00, 0x0A, 0x11, 0x03, 0x01, 0x1D, 0x40, 0x00, 0x86, 0x02, 0x24,
             0x00, 0x0A, 0x11, 0x05, 0x01, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x05});
    // Tried from the start of the last segment, the middle of that segment and the middle of the
    // first one. All three must lead to 81, as the segments count as one field.
    for (const int from : {2 * 80 + 1, 2 * 80 + 5, 81 + 3}) {
        engine.Space().cursor = from;
        Key(kFieldBackspace);
        EXPECT_EQ(engine.Space().cursor, 81) << from;
    }
    Key(kFieldBackspace);  // from the start: the previous field, wrapping
    EXPECT_EQ(engine.Space().cursor, 4 * 80 + 1);
}

TEST_F(MoreKeys5250Test, InsertEraseAndDeleteEditTheField) {
    ThreeFields(0x4000, 0, 0x4000, 0x4000);
    Type("AC");
    Key(kLeft);
    Key(kInsert);
    EXPECT_TRUE(engine.IndicatorOn(6));
    Type("B");
    EXPECT_EQ(RowText(2, 2, 4), std::string("ABC\0", 4));
    // In insert mode D goes in at 83 and pushes C into the last cell. The field is then full, so
    // the E is refused with 0x0012 and not allowed to push C out.
    Type("D");
    EXPECT_EQ(RowText(2, 2, 4), "ABDC");
    Type("E");
    EXPECT_EQ(engine.State().operator_error, 0x0012);
    Key(115);
    // The cursor is on the C at 84, so Erase removes the D before it and pulls the C back.
    Key(kErase);
    EXPECT_EQ(RowText(2, 2, 4), std::string("ABC\0", 4));
    Key(kLeft);
    Key(kDelete);
    EXPECT_EQ(RowText(2, 2, 4), std::string("AC\0\0", 4));
    Key(kEraseToEnd);
    EXPECT_EQ(RowText(2, 2, 4), std::string("A\0\0\0", 4));
}

TEST_F(MoreKeys5250Test, AttentionSendsAnEmptyAttentionRecord) {
    ThreeFields(0x4000, 0, 0x4000, 0x4000);
    Key(kAttention);
    // The record is the bare ten-byte header, hence length 0x0A, with flag 0x40 marking Attention.
    EXPECT_EQ(TakeSent(), (std::vector<Bytes>{{0x00, 0x0A, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x40, 0x00, 0x00}}));
}

// Control word 0x8901 gives the attribute 0x21 to show while the cursor is inside. Leaving the
// field must bring back 0x20.
TEST_F(MoreKeys5250Test, HighlightedFieldChangesItsAttributeWhileTheCursorIsIn) {
    ThreeFields(0x4000, 0x8901, 0x4000, 0x4000);
    EXPECT_EQ(CellAt(2, 1), 0x21);  // the cursor starts in the field
    Key(kFieldAdvance);
    EXPECT_EQ(CellAt(2, 1), 0x20);
}

TEST_F(MoreKeys5250Test, RepeatCursorKeyMovesUpThreeRows) {
    ThreeFields(0x4000, 0, 0x4000, 0x4000);
    engine.RepeatCursorKey(2, 3);
    // Three steps up from row 2 go through row 1 and wrap to rows 24 and 23. The column is kept:
    // 81 + 80 * 21 = 1761 is row 23, column 2.
    EXPECT_EQ(engine.Space().cursor, 81 + 80 * 21);
}

TEST_F(MoreKeys5250Test, BlockPasteTypesEachLineIntoTheFieldAtItsStart) {
    ThreeFields(0x4000, 0, 0x4000, 0x4000);
    // A line longer than its field is cut, so E and F are lost and do not run on into row 3. The
    // line end moves the paste to the next field.
    engine.SendText("ABCDEF\r\nGH\r\nIJ", true);
    EXPECT_EQ(RowText(2, 2, 4), "ABCD");
    EXPECT_EQ(RowText(3, 2, 4), std::string("GH\0\0", 4));
    EXPECT_EQ(RowText(4, 2, 4), std::string("IJ\0\0", 4));
    EXPECT_EQ(engine.Space().cursor, 81);
}

TEST_F(MoreKeys5250Test, NullRepresentationAndCodePageFollowTheSettings) {
    ThreeFields(0x4000, 0, 0x4000, 0x4000);
    EXPECT_EQ(engine.DisplayCellAt(81).character, ' ');
    engine.Settings().def_null_rep = true;
    engine.Settings().cecp = 7;
    // Takes up the changed null display and code page without clearing the screen: the three
    // fields are still there afterwards.
    engine.Reconfigure();
    EXPECT_EQ(engine.DisplayCellAt(81).character, 55);
    EXPECT_EQ(engine.DisplayCellAt(81).character_set, kSymbolCharacterSet);
    EXPECT_EQ(engine.CodePage().LoadedCodePage(), 273);
    EXPECT_EQ(engine.Space().Fields().size(), 3u);
}

/// A configuration object over a map, for the settings exchange.
class MapConfig : public IConfigReadWrite {
public:
    // When write is true, calls store the caller's values in the map; otherwise they load from it.
    explicit MapConfig(bool write) : write_(write) {}
    // Keys have the form "section/key", such as "Corvane/CECP".
    std::map<std::string, std::string> values;

    HRESULT QueryInterface(const Guid&, void**) override { return -1; }
    // The tests keep this object on the stack, so the counting calls do nothing and Release must
    // not delete it.
    std::uint32_t AddRef() override { return 1; }
    std::uint32_t Release() override { return 1; }
    int Open(const char*, bool, const char*, const char*) override { return 1; }
    void PushStringSource(const char*) override {}
    void PopStringSource() override {}
    int SelectSectionById(unsigned) override { return 0; }
    // The section applies to the Int, Bool and String calls that follow, so it must be selected
    // before them.
    int SelectSection(const char* section) override {
        section_ = section;
        return 1;
    }
    int IsWriteMode() override { return write_; }
    int IntById(unsigned, int*) override { return 0; }
    int Int(const char* key, int* value) override { return Exchange(key, value); }
    int StringBufById(unsigned, char*, std::size_t) override { return 0; }
    int StringBuf(const char*, char*, std::size_t) override { return 0; }
    int StringById(unsigned, std::string*) override { return 0; }
    // On reading, a missing key leaves *value as it was and still returns 1. The caller therefore
    // keeps its current setting and is not told that the key was absent.
    int String(const char* key, std::string* value) override {
        const std::string k = section_ + "/" + key;
        if (write_)
            values[k] = *value;
        else if (values.count(k))
            *value = values[k];
        return 1;
    }
    int BoolById(unsigned, int*) override { return 0; }
    int Bool(const char* key, int* value) override { return Exchange(key, value); }
    int SetFile(const char*) override { return 0; }
    int Flush() override { return 1; }
    void SelectFile(const char*) override {}
    void GetFileName(std::string*) override {}
    int RawGetInt(const char*, const char*, int d) override { return d; }
    void RawGetString(const char*, const char*, const char*, std::string*) override {}
    int RawWriteInt(const char*, const char*, int) override { return 0; }
    int RawWriteString(const char*, const char*, const char*) override { return 0; }
    void SearchFile(const char*, const char*) override {}
    int FirstKeyValue(std::string*, std::string*) override { return 0; }
    int NextKeyValue(std::string*, std::string*) override { return 0; }
    void DeleteSection() override {}
    void GetFileVersion(std::string*) override {}
    void UpgradeSessionFile(std::string, std::string, std::string) override {}

private:
    // Shared by Int and Bool, so a flag is stored as "0" or "1". Reading uses std::stoi, which
    // throws on text that does not start with a number.
    int Exchange(const char* key, int* value) {
        const std::string k = section_ + "/" + key;
        if (write_)
            values[k] = std::to_string(*value);
        else if (values.count(k))
            *value = std::stoi(values[k]);
        return 1;
    }
    bool write_;
    std::string section_;
};

TEST_F(MoreKeys5250Test, SettingsGoToSectionCorvaneUnderTheirKeys) {
    MapConfig out(true);
    engine.Settings().oper_level = 45;
    engine.ReadWriteConfig(&out);
    EXPECT_EQ(out.values["Corvane/OperLevel"], "45");
    EXPECT_EQ(out.values["Corvane/CECP"], "17");
    EXPECT_EQ(out.values["Corvane/AutoReset"], "0");
    EXPECT_EQ(out.values["Corvane/TypeAhead"], "1");
    EXPECT_EQ(out.values["Corvane/NullHandling"], "0");
    EXPECT_EQ(out.values["Corvane/DefNullRep"], "0");
    EXPECT_EQ(out.values["Corvane/AutoSkip"], "1");
    // One character per column of a 132-column screen. A '1' marks a stop, here at the 8th and
    // 16th characters.
    EXPECT_EQ(out.values["Dec/TabStops"].size(), 132u);
    EXPECT_EQ(out.values["Dec/TabStops"].substr(0, 16), "0000000100000001");

    MapConfig in(false);
    in.values = {{"Corvane/OperLevel", "99"}, {"Corvane/NullHandling", "1"}, {"Corvane/CECP", "4"}};
    engine.ReadWriteConfig(&in);
    // The level was 45 just before, so 42 shows that an unknown value falls back to a fixed level
    // and does not keep the old one.
    EXPECT_EQ(engine.Settings().oper_level, 42);  // not a 5250 model
    EXPECT_TRUE(engine.Settings().null_handling);
    EXPECT_EQ(engine.Settings().cecp, 4);
}

}  // namespace
}  // namespace keswin::tn5250::testing

// The 3270 keyboard: type-ahead, RESET, the key tables, field rules and the alarm.

#include <gtest/gtest.h>

#include <sstream>

#include "emulator3270/engine/key_caps.h"
#include "emulator3270/engine/key_names.h"
#include "engine_harness.h"

namespace keswin::tn3270::testing {
namespace {

// Row 0: protected "LABEL" at 1; an unprotected pen-detectable field at 10 holding "?ABC DEF";
// protected at 30; unprotected "XYZ" at 40; protected at 50. The cursor is on "B" (13).
const Bytes kForm = {0xF5, 0xC2, 0x1D, 0x60, 0xD3, 0xC1, 0xC2, 0xC5, 0xD3, 0x11, 0x40, 0x4A, 0x1D, 0xC4, 0x6F,
                     0xC1, 0xC2, 0xC3, 0x40, 0xC4, 0xC5, 0xC6, 0x11, 0x40, 0x5E, 0x1D, 0x60, 0x11, 0x40, 0xE8,
                     0x1D, 0x40, 0xE7, 0xE8, 0xE9, 0x11, 0x40, 0xF2, 0x1D, 0x60, 0x11, 0x40, 0x4D, 0x13};

// A numeric unprotected field at 0 and an alphanumeric one at 10.
const Bytes kNumericForm = {0xF5, 0xC2, 0x1D, 0x50, 0x11, 0x40, 0x4A, 0x1D, 0x40, 0x11, 0x40, 0x41, 0x13};

// Flattens the state that a key press can change into one string, so that two snapshots compare
// with a single string comparison. It covers the cells, cursor, modes, lock, AID, indicators,
// input attributes, tab stops and what went to the host. The alarm count, the type-ahead queue
// count and the recorder's lists are left out, so a test that cares about those has to check them
// itself. Only the number of sent records is included, so TakeSent must not run between two
// snapshots that are compared.
std::string Snapshot(EngineHarness& h) {
    std::ostringstream s;
    auto& ps = h.engine.ps();
    for (int a = 0; a < ps.Size(); ++a) s << int(ps.At(a).character) << ':' << ps.At(a).attributes << ' ';
    auto& p = h.engine.partition();
    const auto& k = h.engine.State().keyboard_attributes;
    s << '|' << h.CursorAddress() << p.insert_mode << p.attribute_select_prefix << p.colour_select_prefix
      << p.key_dropped_alarm << p.column_tab_mode << p.word_wrap << p.enter_as_new_line << p.home_row
      << p.margin_column << p.alternate_cursor << p.blink_cursor << p.null_handling << p.keyboard_lock
      << int(p.aid) << '|' << h.engine.State().indicator_mask << '|' << k.colour << ',' << k.highlight << ','
      << k.char_set << '|' << h.sent.size() << h.breaks << h.sysreqs << h.engine.State().tab_stops.ToText();
    return s.str();
}

// Presses each key that has a function, on a fresh harness each time, and expects some visible
// difference in the snapshot. A new key function whose effect Snapshot does not cover fails here
// until its state is added there.
TEST(Keyboard, EveryKeyOfTheTablesActs) {
    struct Table {
        const KeyTable& rows;
        int shift;
    };
    // The shift value passed to Key selects the table: 0 for plain, 0x04 for shifted, 0x40 for
    // third.
    const Table tables[] = {{PlainKeyTable(), 0}, {ShiftedKeyTable(), 0x04}, {ThirdKeyTable(), 0x40}};
    int acted = 0;
    for (const auto& table : tables) {
        for (int code = 0; code < kKeyCodes; ++code) {
            const KeyRow& row = table.rows[code];
            if (row.function == KeyFunction::None) continue;
            EngineHarness h;
            h.ReceiveRecord(kForm);
            h.TakeSent();
            auto& p = h.engine.partition();
            // The state starts away from its defaults so that keys which switch something off or
            // back also show a change. Character reply mode is needed by the colour keys, which
            // leave the input colour alone without it (see
            // InputColourNeedsCharacterModeAndColoursTypedCells).
            p.insert_mode = true;
            p.reply_mode = ReplyMode::Character;
            h.engine.State().keyboard_attributes = {9, 0x70, 0, false};
            const std::string before = Snapshot(h);
            h.Key(code, table.shift);
            EXPECT_NE(Snapshot(h), before) << "table shift " << table.shift << " code " << code;
            // Recorder code 0 means the row has no recorder name to compare. Otherwise one press
            // must record exactly one name; the assertion on the size also guards the index below
            // it.
            if (row.recorder_code != 0) {
                ASSERT_EQ(h.recorded_keys.size(), 1u) << code;
                EXPECT_EQ(h.recorded_keys[0], RecorderKeyName(row.recorder_code));
            }
            ++acted;
        }
    }
    // Keeps the loop from passing on empty or mostly empty tables, where nearly every row would be
    // skipped.
    EXPECT_GT(acted, 150);
}

TEST(Keyboard, KeyNamesReachTheirRows) {
    EXPECT_EQ(FindKeyCode("TNRESET"), FindKeyCode("reset"));
    EXPECT_EQ(FindKeyCode("F13"), 13);
    EXPECT_EQ(KeyNameTable().size(), 95u);
    EXPECT_EQ(RecorderKeyName(PlainKeyTable()[0x26].recorder_code), "BTAB");
    EXPECT_EQ(RecorderKeyName(PlainKeyTable()[0x79].recorder_code), "NEWLINE");
    for (const auto& name : KeyNameTable()) {
        // These two names are exempt from the rule that a named key has a function in the plain
        // table.
        if (name.name == "PRINT" || name.name == "RULE") continue;
        EXPECT_NE(PlainKeyTable()[name.key_code].function, KeyFunction::None) << name.name;
    }
}

// What the recorder writes down for a key names that key again when the macro replays.
TEST(Keyboard, RecordedKeyNamesReplayTheirKeys) {
    for (int code = 0; code < kKeyCodes; ++code) {
        const KeyRow& row = PlainKeyTable()[code];
        if (row.recorder_code == 0) continue;
        const std::string_view name = RecorderKeyName(row.recorder_code);
        const auto replayed = FindKeyCodeOfRecordedName(name);
        ASSERT_TRUE(replayed.has_value()) << name;
        // Compares recorder codes and not key codes, because several keys may share one recorder
        // code. Replay may then come back through a different key, as long as it records the same
        // name.
        EXPECT_EQ(PlainKeyTable()[*replayed].recorder_code, row.recorder_code) << name;
    }
    EXPECT_EQ(FindKeyCodeOfRecordedName("SelPen"), 0x1B);
    EXPECT_EQ(FindKeyCodeOfRecordedName("RESET"), 0x73);
    EXPECT_FALSE(FindKeyCodeOfRecordedName("NOSUCHKEY").has_value());
}

// Caps hold Latin-1 characters, unlike the EBCDIC cells of the presentation space: "a" and "A" are
// 0x61 and 0x41 here but 0x81 and 0xC1 on the screen. A 0 means that the key shows nothing in that
// state, so code 169 has ü and Ü in language 7 and is empty in language 9.
TEST(KeyCaps, EachLayoutShowsItsCharacters) {
    struct Case {
        int language, code;
        KeyCap cap;
    };
    const Case cases[] = {
        {9, 64, {0x61, 0x41, 0}},      {9, 54, {0x30, 0x30, 0}},
        {9, 103, {0xA2, 0x21, 0}},     {7, 92, {0x33, 0xA7, 0}},
        {7, 169, {0xFC, 0xDC, 0}},     {7, 64, {0x61, 0x41, 0}},
        {10, 175, {0xF1, 0xD1, 0}},    {10, 156, {0xBA, 0xAA, 0xAA}},
        {10, 191, {0xBA, 0xAA, 0xAA}}, {12, 182, {0xE9, 0x32, 0}},
        {12, 64, {0x61, 0x41, 0}},     {0x19, 92, {0x33, 0x23, 0}},
        {9, 169, {0, 0, 0}},           {9, 1, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        const KeyCap cap = KeyCapsForLanguage(c.language)[static_cast<std::size_t>(c.code)];
        EXPECT_EQ(cap.plain, c.cap.plain) << c.language << " " << c.code;
        EXPECT_EQ(cap.shifted, c.cap.shifted) << c.language << " " << c.code;
        EXPECT_EQ(cap.third, c.cap.third) << c.language << " " << c.code;
    }
    // Only the Spanish table has third-state characters.
    for (const int language : {7, 9, 12})
        for (const KeyCap& cap : KeyCapsForLanguage(language)) EXPECT_EQ(cap.third, 0) << language;
}

// Enter locks the keyboard, so Tab and the three letters wait in the queue. The Write with WCC
// 0x02 restores the keyboard and the queue is played in order: Tab leaves 13 for the field at 40,
// then Q, R and S overwrite "XYZ" in 41 to 43. If Tab were played late, the letters would land at
// 13.
TEST(TypeAhead, KeysTypedWhileLockedArriveInOrder) {
    EngineHarness h;
    h.ReceiveRecord(kForm);
    h.Key(key::kEnter);
    ASSERT_TRUE(h.Locked());
    h.TakeSent();
    h.Key(key::kTab);
    h.Type("QRS");
    EXPECT_EQ(h.engine.partition().queue_count, 4);
    h.ReceiveRecord({0xF1, 0x02});
    EXPECT_EQ(h.engine.partition().queue_count, 0);
    EXPECT_EQ(h.engine.ps().At(41).character, 0xD8);
    EXPECT_EQ(h.engine.ps().At(42).character, 0xD9);
    EXPECT_EQ(h.engine.ps().At(43).character, 0xE2);
}

// The queue holds 32 keys and discards the newest when full. On this screen without fields the
// cursor starts at 0, so the 32 kept letters fill cells 0 to 31 and cell 32 stays null.
TEST(TypeAhead, TheThirtyThirdKeyIsDropped) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2});
    h.Key(key::kEnter);
    h.Type(std::string(33, 'A'));
    EXPECT_EQ(h.engine.partition().queue_count, 32);
    h.ReceiveRecord({0xF1, 0x02});
    EXPECT_EQ(h.engine.ps().At(31).character, 0xC1);
    EXPECT_EQ(h.engine.ps().At(32).character, 0x00);
}

// With type-ahead the two Qs are queued and RESET has to throw them away; without it they are not
// queued at all. Either way the count ends at 0 and RESET itself acts at once instead of joining
// the queue.
TEST(TypeAhead, ResetDiscardsTheQueueAndAlwaysRuns) {
    for (const bool type_ahead : {true, false}) {
        EngineHarness h;
        h.engine.State().settings.type_ahead = type_ahead;
        h.ReceiveRecord(kForm);
        h.Key(key::kEnter);
        h.Type("QQ");
        // Drops the name recorded for Enter, so that the list holds only what RESET adds.
        h.recorded_keys.clear();
        h.Key(key::kReset);
        EXPECT_FALSE(h.Locked());
        EXPECT_EQ(h.engine.partition().queue_count, 0);
        // The macro recorder sees RESET even when it came while the keyboard was locked.
        ASSERT_EQ(h.recorded_keys.size(), 1u);
        EXPECT_EQ(h.recorded_keys[0], RecorderKeyName(PlainKeyTable()[key::kReset].recorder_code));
        // A keyboard restore is what would play a queue that survived. The "B" still at 13 shows
        // that nothing was left, and the "J" that replaces it shows that the cursor had not moved
        // and that the keyboard is open.
        h.ReceiveRecord({0xF1, 0x02});
        EXPECT_EQ(h.engine.ps().At(13).character, 0xC2) << type_ahead;
        h.Type("J");
        EXPECT_EQ(h.engine.ps().At(13).character, 0xD1);
    }
}

TEST(TypeAhead, IndicatorFollowsTheSetting) {
    EngineHarness h;
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kTypeAhead));
    h.engine.State().settings.type_ahead = false;
    // The setting was written straight into the state, so Reconfigure is called to bring the
    // indicator and status pane 5 in line with it.
    h.engine.Reconfigure();
    EXPECT_FALSE(h.engine.IndicatorOn(indicator::kTypeAhead));
    EXPECT_EQ(h.engine.State().status.Pane(5), "     ");
}

TEST(Keyboard, AlarmAndInputErrors) {
    // A non-numeric character in a numeric field: indicator 2 and one alarm; the keyboard
    // locks only without AutoReset.
    for (const bool auto_reset : {true, false}) {
        EngineHarness h;
        h.engine.State().settings.auto_reset = auto_reset;
        h.ReceiveRecord(kNumericForm);
        h.Type("A");
        EXPECT_TRUE(h.engine.IndicatorOn(indicator::kNumeric));
        EXPECT_EQ(h.alarms, 1);
        EXPECT_EQ(h.Locked(), !auto_reset);
        // With AutoReset the "5" goes into cell 1, because the refused "A" did not move the
        // cursor. Without it the keyboard is still locked and the cell stays null.
        h.Type("5");
        EXPECT_EQ(h.engine.ps().At(1).character, auto_reset ? 0xF5 : 0x00);
    }
    // Typing in a protected field: indicator 0 and the alarm.
    EngineHarness h;
    h.ReceiveRecord(kForm);
    // Arguments are row and column; cell 2 is inside the protected "LABEL".
    h.engine.SetCursorPosition(0, 2);
    h.Type("A");
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kNotInField));
    EXPECT_EQ(h.alarms, 1);
    // A key dropped while locked sounds only after CLICK has turned the alarm on.
    h.engine.State().settings.type_ahead = false;
    h.Key(key::kEnter);
    h.Type("A");
    EXPECT_EQ(h.alarms, 1);
    // Enter left the keyboard locked and type-ahead is off, so RESET comes first to let CLICK
    // (0x83) through. The second Enter locks again, and this time the dropped "A" raises the count
    // from 1 to 2.
    h.Key(key::kReset);
    h.Key(0x83);
    h.Key(key::kEnter);
    h.Type("A");
    EXPECT_EQ(h.alarms, 2);
}

// Insert takes its room from the blanks at the end of the field, so text moves right without
// pushing the next field's attribute. "AB" plus three blanks becomes "XAB" plus two, and cell 6 is
// still the attribute.
TEST(Keyboard, InsertIntoABlankPaddedFieldDropsTheLastBlank) {
    EngineHarness h;
    // Unprotected field at 0 holding "AB" and blanks up to the protected field at 6.
    h.ReceiveRecord(
        {0xF5, 0xC2, 0x1D, 0x40, 0xC1, 0xC2, 0x40, 0x40, 0x40, 0x1D, 0x60, 0x11, 0x40, 0x41, 0x13});
    h.Key(0x27);
    h.Type("X");
    const auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(1).character, 0xE7);
    EXPECT_EQ(ps.At(2).character, 0xC1);
    EXPECT_EQ(ps.At(3).character, 0xC2);
    EXPECT_EQ(ps.At(4).character, 0x40);
    EXPECT_EQ(ps.At(5).character, 0x40);
    EXPECT_TRUE(ps.At(6).IsFieldAttribute());
    // Two more inserts fill the field; the next one has no room.
    h.Type("YZ");
    EXPECT_FALSE(h.engine.IndicatorOn(indicator::kNoRoom));
    EXPECT_EQ(ps.At(5).character, 0xC2);
    h.engine.SetCursorPosition(0, 1);
    h.Type("W");
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kNoRoom));
    EXPECT_EQ(ps.At(1).character, 0xE7);
}

TEST(Keyboard, InsertWrapsInAFieldWhoseAttributeIsAtZero) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0xC1, 0x13});
    // The only field runs from 1 to the end of the buffer; its last cell is 1919.
    h.Key(0x27);
    // The write left the cursor at 2, behind the "A". It goes back to 1 so that the insert has to
    // shift that letter, which means finding the field's end by wrapping round to its own
    // attribute at 0.
    h.engine.SetCursorPosition(0, 1);
    h.Type("X");
    EXPECT_EQ(h.engine.ps().At(1).character, 0xE7);
    EXPECT_EQ(h.engine.ps().At(2).character, 0xC1);
}

// The designator in the field's first cell decides what cursor select (0x1B) does. The cursor is
// at 13, yet the key changes the "?" at 11 to ">" (0x6E) and sets the modified data tag, with
// nothing sent.
TEST(Keyboard, CursorSelectDesignators) {
    EngineHarness h;
    h.ReceiveRecord(kForm);
    h.TakeSent();
    h.Key(0x1B);
    EXPECT_EQ(h.engine.ps().At(11).character, 0x6E);
    EXPECT_TRUE(h.engine.ps().At(10).attributes & attr::kMdt);
    EXPECT_TRUE(h.TakeSent().empty());
    // A blank designator sends AID 0x7E.
    EngineHarness b;
    b.ReceiveRecord({0xF5, 0xC2, 0x1D, 0xC8, 0x40, 0xC1, 0x13});
    b.TakeSent();
    b.Key(0x1B);
    const auto sent = b.TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0][0], 0x7E);
}

// The field's attribute lies at a higher address than its data, so both the search for the
// attribute and the read of the field must wrap. If the search stopped at 0, the typed password
// would be shown and recorded as ordinary text.
TEST(Keyboard, PasswordFieldWithItsAttributeInTheLastCell) {
    EngineHarness h;
    // Non-display unprotected field attribute at 1919; the field wraps to 0 up to the one at 10.
    h.ReceiveRecord(
        {0xF5, 0xC3, 0x11, 0x5D, 0x7F, 0x1D, 0x4C, 0x11, 0x40, 0x4A, 0x1D, 0x60, 0x11, 0x40, 0x40, 0x13});
    EXPECT_EQ(h.CursorAddress(), 0);
    h.Type("PW");
    h.Key(64);  // the character row "a"
    EXPECT_EQ(h.DisplayRow(0).substr(0, 4), "    ");
    ASSERT_EQ(h.recorded_data.size(), 3u);
    // The hidden flag must be set on every recorded piece, whether it came through Type or through
    // a character key row.
    for (const auto& r : h.recorded_data) EXPECT_TRUE(r.hidden) << r.characters;
    h.Key(key::kEnter);
    // The record is Enter's AID 0x7D, the cursor at 3 (0x40 0xC3), then a set-buffer-address to 0
    // (0x40 0x40), the first cell after the attribute at 1919, and the three characters.
    EXPECT_EQ(h.TakeSent(), (std::vector<Bytes>{{0x7D, 0x40, 0xC3, 0x11, 0x40, 0x40, 0xD7, 0xE6, 0x81}}));
}

TEST(Keyboard, ControlCharactersAndOrderBytesAreNotTyped) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x13});
    // 0x11 (SBA), 0x88 and 0x97 (code page 1252 signs that translate to SA and GE).
    for (const std::uint8_t ch : {0x11, 0x88, 0x97, 0x05}) {
        // Runs the character action directly, without going through a key table, so the byte
        // reaches the check for typeable characters unchanged.
        h.engine.ExecuteKeyAction(KeyActionRecord{ch, 0, kKeyActionCharacter, 1});
    }
    EXPECT_EQ(h.CursorAddress(), 1);
    // Cell 0 holds the field attribute, whose character also reads as 0x00, so the loop can
    // include it.
    for (int a = 0; a < 10; ++a) EXPECT_EQ(h.engine.ps().At(a).character, 0x00);
    // DUP and field mark still type their controls.
    h.engine.SetCursorPosition(0, 1);
    // Field mark (0x80) comes before DUP (0x7F) because DUP also tabs. With only one input field
    // that brings the cursor back to 1, which is the address 0x40 0xC1 in the record sent below.
    h.Key(0x80);
    h.Key(0x7F);
    EXPECT_EQ(h.engine.ps().At(1).character, 0x1E);
    EXPECT_EQ(h.engine.ps().At(2).character, 0x1C);
    h.Key(key::kEnter);
    EXPECT_EQ(h.TakeSent().back(), (Bytes{0x7D, 0x40, 0xC1, 0x11, 0x40, 0xC1, 0x1E, 0x1C}));
}

TEST(Keyboard, OutOfRangeKeysAreIgnored) {
    EngineHarness h;
    h.ReceiveRecord(kForm);
    const std::string before = Snapshot(h);
    for (int code : {200, 1000, -1}) h.Key(code);
    EXPECT_EQ(Snapshot(h), before);
    // Checked separately because Snapshot does not include the queue count.
    EXPECT_EQ(h.engine.partition().queue_count, 0);
}

// Searches for a field or word go round the buffer, so with nothing to find they must stop after
// one pass. A scan without that limit would hang this test instead of failing an expectation.
TEST(Keyboard, ScansEndOnEmptyAndProtectedScreens) {
    // Back tab, word moves and DELETEWORD on a screen with no input fields or no fields at all.
    const Bytes screens[] = {{0xF5, 0xC2}, {0xF5, 0xC2, 0x1D, 0x60, 0x11, 0x40, 0x4A, 0x1D, 0x60}};
    for (const auto& screen : screens) {
        EngineHarness h;
        h.ReceiveRecord(screen);
        std::vector<C3270Cell> before;
        for (int a = 0; a < h.engine.ps().Size(); ++a) before.push_back(h.engine.ps().At(a));
        h.Key(0x26);
        h.Key(0x7D);
        // Each letter follows the attribute select prefix 0x1D and so acts as a command. Taken as
        // plain typing it would change cells on the screen without fields, which the comparison
        // below would catch.
        for (const char letter : {'B', 'E', 'F'}) {
            h.Key(0x1D);
            h.Type(std::string(1, letter));
        }
        h.Key(key::kTab);
        h.Key(key::kNewLine);
        for (int a = 0; a < h.engine.ps().Size(); ++a) ASSERT_EQ(h.engine.ps().At(a), before[a]) << a;
        EXPECT_LT(h.CursorAddress(), h.engine.ps().Size());
    }
}

TEST(Keyboard, TabAndHomeFindTheFieldThatStartsRightAfterThem) {
    // An unprotected field at 0 (the cursor on its attribute after the write), a protected
    // one at 5 and an unprotected one at 10: Tab goes to 1, not past the first field.
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x11, 0x40, 0xC5, 0x1D, 0x60, 0x11, 0x40, 0x4A, 0x1D, 0x40});
    ASSERT_EQ(h.CursorAddress(), 0);
    // The cursor stands on the attribute itself, so the search has to look at the current cell
    // before it moves on. Starting one cell later would miss this field and end at 11.
    h.Key(key::kTab);
    EXPECT_EQ(h.CursorAddress(), 1);
    h.Key(key::kTab);
    EXPECT_EQ(h.CursorAddress(), 11);

    // An unprotected field whose attribute is the last cell starts at 0: HOME goes there
    // before the field at 100.
    EngineHarness w;
    w.ReceiveRecord({0xF5, 0xC2, 0x11, 0x5D, 0x7F, 0x1D, 0x40, 0x11, 0x40, 0x41, 0x1D,
                     0x60, 0x11, 0xC1, 0xE3, 0x1D, 0x40, 0x11, 0x40, 0xE8, 0x13});
    ASSERT_EQ(w.engine.ps().At(1919).IsFieldAttribute(), true);
    // The field at 1919 has cell 0 as its only data cell, since the protected attribute at 1 ends
    // it. A search that looks only at attributes from 0 upwards would find the one at 99 and go to
    // 100.
    w.Key(0x7B);
    EXPECT_EQ(w.CursorAddress(), 0);
}

// DELETEWORD (0x7D) backs up to the start of a word and deletes from there. From cell 9 it goes
// back to 7 and removes "CD", keeping the blank at 6.
TEST(Keyboard, DeleteWordStaysInItsField) {
    EngineHarness h;
    // Protected "XY" then an unprotected field with "AB CD"; the cursor after "CD".
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x60, 0xE7, 0xE8, 0x1D, 0x40, 0xC1, 0xC2, 0x40, 0xC3, 0xC4, 0x13});
    h.Key(0x7D);
    auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(4).character, 0xC1);
    EXPECT_EQ(ps.At(5).character, 0xC2);
    EXPECT_EQ(ps.At(6).character, 0x40);
    EXPECT_EQ(ps.At(7).character, 0x00);
    // At the field's start: backs up to nothing, deletes "AB" and the blank; "XY" stays.
    h.engine.SetCursorPosition(0, 4);
    h.Key(0x7D);
    EXPECT_EQ(ps.At(1).character, 0xE7);
    EXPECT_EQ(ps.At(2).character, 0xE8);
    EXPECT_EQ(ps.At(4).character, 0x00);
}

// Input cells are 1 and 2, then from 7 on, with a protected field at 3 between them. With auto
// skip, "AB" fills the first field and "C" goes to 7. Without it the cursor stays on the last
// cell, so "Z" overwrites the "Y" at 2.
TEST(Keyboard, AutoSkipTabsToTheNextUnprotectedField) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x11, 0x40, 0x43, 0x1D, 0x60, 0x11, 0x40, 0x46, 0x1D, 0x40, 0x11,
                     0x40, 0x41, 0x13});
    h.Type("ABC");
    EXPECT_EQ(h.engine.ps().At(7).character, 0xC3);
    h.engine.State().settings.auto_skip = false;
    h.engine.SetCursorPosition(0, 1);
    h.Type("XYZ");
    EXPECT_EQ(h.engine.ps().At(2).character, 0xE9);
    EXPECT_EQ(h.CursorAddress(), 2);
}

// A line break in pasted text goes to the next row at the column where the paste began, not to
// column 0: "abc" starts at 10 and "def" at 10 + 80 = 90. The cursor then returns to 10, and the
// recorder gets the text as one piece with its line break.
TEST(Keyboard, PastingTwoLines) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x11, 0x40, 0x4A, 0x13});
    const std::string text = "abc\r\ndef";
    h.engine.SendText(text.data(), static_cast<int>(text.size()), true);
    auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(10).character, 0x81);
    EXPECT_EQ(ps.At(12).character, 0x83);
    EXPECT_EQ(ps.At(90).character, 0x84);
    EXPECT_EQ(ps.At(92).character, 0x86);
    EXPECT_EQ(h.CursorAddress(), 10);
    ASSERT_FALSE(h.recorded_data.empty());
    EXPECT_EQ(h.recorded_data[0].characters, text);
}

TEST(Keyboard, PastingIntoANumericFieldKeepsTheNumericRule) {
    EngineHarness h;
    // A refused character locks the keyboard without AutoReset, and this test needs the "2" after
    // the refused "A" to be accepted. It lands in cell 2, right behind the "1", so the refusal
    // leaves no gap.
    h.engine.State().settings.auto_reset = true;
    h.ReceiveRecord(kNumericForm);
    const std::string text = "1A2";
    h.engine.SendText(text.data(), static_cast<int>(text.size()), true);
    auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(1).character, 0xF1);
    EXPECT_EQ(ps.At(2).character, 0xF2);
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kNumeric));
    EXPECT_EQ(h.alarms, 1);
}

// Each TN3270E record starts with a five-byte header whose first byte is the data type; the one of
// type 0x07 carries SSCP-LU data and puts "HI" and a new line on the screen. After CLEAR, input
// starts at 0, so Enter sends only the typed "LOGOFF" behind the header, with no AID or cursor
// address.
TEST(Keyboard, ClearInSscpLuModeStartsInputAtZero) {
    EngineHarness h(LinkMode::Tn3270e);
    h.Receive({0x03, 0, 0, 0, 0, 0xFF, 0xEF, 0x07, 0, 0, 0, 0, 0xC8, 0xC9, 0x15, 0xFF, 0xEF});
    h.TakeSent();
    h.Key(key::kClear);
    EXPECT_EQ(h.engine.State().sscp_lu_input_start, 0);
    h.Key(key::kReset);
    h.Type("LOGOFF");
    h.Key(key::kEnter);
    const auto sent = h.TakeSent();
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.back(), (Bytes{0x07, 0, 0, 0, 0, 0xD3, 0xD6, 0xC7, 0xD6, 0xC6, 0xC6}));
}

TEST(Keyboard, AttentionAndSysReqUnlockWhenSent) {
    EngineHarness h;
    h.ReceiveRecord(kForm);
    h.Key(0x19);
    EXPECT_EQ(h.breaks, 1);
    EXPECT_FALSE(h.Locked());
    // Makes the harness answer that SYSREQ was not sent. The request is still counted and the
    // link's flag set, but the keyboard stays locked, unlike after the break above.
    h.sysreq_answer = false;
    h.Key(0x7E);
    EXPECT_EQ(h.sysreqs, 1);
    EXPECT_TRUE(h.link.SysReqFlag());
    EXPECT_TRUE(h.Locked());
}

TEST(LocalModes, AttributeSelectLetters) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2});
    // Presses the prefix and then a letter, and checks that the indicator is on only between the
    // two. A prefix that stayed on would turn the next typed character into a command too.
    auto select = [&](char letter) {
        h.Key(0x1D);
        EXPECT_TRUE(h.engine.IndicatorOn(indicator::kAttributeSelect));
        h.Type(std::string(1, letter));
        EXPECT_FALSE(h.engine.IndicatorOn(indicator::kAttributeSelect));
    };
    // A tab stop at column 5 and column-tab mode: Tab stops there, turning nulls into blanks.
    h.engine.State().tab_stops.ClearAll();
    h.engine.SetCursorPosition(0, 5);
    select('T');
    h.engine.SetCursorPosition(0, 1);
    select('C');
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kColumnTab));
    h.Key(key::kTab);
    EXPECT_EQ(h.CursorAddress(), 5);
    EXPECT_EQ(h.engine.ps().At(2).character, 0x40);
    h.Key(0x26);
    // There is no stop to the left of column 5, so back tab ends at column 0.
    EXPECT_EQ(h.CursorAddress(), 0);
    select('C');
    // Enter as new line, margin and home row.
    h.engine.SetCursorPosition(3, 4);
    select('M');
    select('H');
    select('N');
    h.Key(key::kEnter);
    // Enter now moves from row 3 to row 4 and to the margin at column 4, cell 324, and sends
    // nothing. HOME goes to row 3, column 0: it follows the home row but not the margin.
    EXPECT_EQ(h.CursorAddress(), 4 * 80 + 4);
    EXPECT_TRUE(h.TakeSent().empty());
    h.Key(0x7B);
    EXPECT_EQ(h.CursorAddress(), 3 * 80);
    // Null handling toggles with a blank.
    select(' ');
    EXPECT_TRUE(h.engine.partition().null_handling);
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kNullHandling));
    // A clears tab stops, home row and margin.
    select('A');
    EXPECT_FALSE(h.engine.State().tab_stops.At(5));
    EXPECT_EQ(h.engine.partition().home_row, 0);
    EXPECT_EQ(h.engine.partition().margin_column, 0);
}

TEST(LocalModes, WordWrapPushesTheWordDown) {
    EngineHarness h;
    // "xy" at the end of row 0 after a blank, "abc" at the start of row 1.
    h.ReceiveRecord({0xF5, 0xC2, 0x11, 0xC1, 0x4D, 0x40, 0xA7, 0xA8, 0x81, 0x82, 0x83, 0x13});
    ASSERT_EQ(h.CursorAddress(), 83);
    h.Key(0x1D);
    h.Type("W");
    // The blank typed at 83 triggers the wrap. "xy" moves from 78 and 79 to 80 and 81 and leaves
    // nulls behind, "abc" shifts two cells right to 82 to 84, the new blank moves along to 85, and
    // the cursor ends at 86.
    h.Type(" ");
    const auto& ps = h.engine.ps();
    EXPECT_EQ(ps.At(77).character, 0x40);
    EXPECT_EQ(ps.At(78).character, 0x00);
    EXPECT_EQ(ps.At(79).character, 0x00);
    EXPECT_EQ(ps.At(80).character, 0xA7);
    EXPECT_EQ(ps.At(81).character, 0xA8);
    EXPECT_EQ(ps.At(84).character, 0x83);
    EXPECT_EQ(ps.At(85).character, 0x40);
    EXPECT_EQ(h.CursorAddress(), 86);
}

TEST(LocalModes, ColourSelectPicksInputAttributes) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x13});
    // Set Reply Mode to character mode, naming highlighting, colour and character set (0x41, 0x42,
    // 0x43) as the attributes in use. Without it the selections below would not be kept.
    h.ReceiveRecord({0xF3, 0x00, 0x08, 0x09, 0x00, 0x02, 0x41, 0x42, 0x43});
    h.Key(0x84);
    EXPECT_TRUE(h.engine.IndicatorOn(indicator::kColourSelect));
    h.Type("g");
    EXPECT_FALSE(h.engine.IndicatorOn(indicator::kColourSelect));
    h.Key(0x84);
    h.Type("u");
    h.Key(0x84);
    h.Type("R");
    // A reference into the live state, so the checks after the second Set Reply Mode see the
    // cleared values through it.
    const auto& k = h.engine.State().keyboard_attributes;
    EXPECT_EQ(k.colour, 4);
    EXPECT_EQ(k.highlight, 0x40);
    EXPECT_TRUE(k.char_set_chosen);
    EXPECT_EQ(k.char_set, 1);
    h.Type("A");
    // Colour n is displayed as 8 + n - 1, so green, 4, gives 11.
    EXPECT_EQ(h.DisplayAt(1).colour, 8 + 4 - 1);
    EXPECT_TRUE(h.DisplayAt(1).attributes & display_attr::kUnderline);
    // Set Reply Mode back to field mode drops them.
    h.ReceiveRecord({0xF3, 0x00, 0x05, 0x09, 0x00, 0x00});
    EXPECT_EQ(k.colour, 0);
    EXPECT_EQ(k.highlight, 0);
    EXPECT_FALSE(k.char_set_chosen);
}

TEST(Keyboard, BytesOutsideRecordModeAreTyped) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x13});
    const Bytes text = {'o', 'k'};
    // With the second argument false the bytes are not taken as a 3270 data stream but typed at
    // the cursor as characters. The leading blank in the row is the attribute at 0.
    h.engine.ReceiveHostData(text, false);
    EXPECT_EQ(h.DisplayRow(0).substr(0, 3), " ok");
}

TEST(Keyboard, InputColourNeedsCharacterModeAndColoursTypedCells) {
    EngineHarness h;
    h.ReceiveRecord({0xF5, 0xC2, 0x1D, 0x40, 0x13});
    h.Key(0x87);  // RED
    EXPECT_EQ(h.engine.State().keyboard_attributes.colour, 0);
    // The same key is pressed before and after this record, which allows only colour (0x42) in
    // character mode. The first press must leave the colour at 0; the second selects red, 2, and
    // the typed cell is displayed as 8 + 2 - 1 = 9.
    h.ReceiveRecord({0xF3, 0x00, 0x06, 0x09, 0x00, 0x02, 0x42});
    h.Key(0x87);
    h.Type("A");
    EXPECT_EQ(h.DisplayAt(1).colour, 8 + 2 - 1);
}

}  // namespace
}  // namespace keswin::tn3270::testing

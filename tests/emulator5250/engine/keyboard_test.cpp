// The 5250 keyboard: field checks, the field exit keys, Dup, Help, System Request and type-ahead.

#include <gtest/gtest.h>

#include "emulator5250/engine/engine_fixture.h"
#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250::testing {
namespace {

// These tests drive the 5250 engine from both sides. A host record defines a screen, keys are
// pressed by the numbers below, and the test then compares cells, cursor, operator error or the
// record sent back. Cell addresses count from 0 along the rows, so row 2, column 2 is 1 * 80 + 1 =
// 81, while host orders and CellAt count rows and columns from 1.
constexpr int kFieldMinus = 152, kFieldExit = 153, kFieldPlus = 154, kHelp = 155;
constexpr int kEnter = 119, kReset = 115, kSysReq = 126, kDup = 127, kLeft = 42, kBackTab = 38;

/// One input field at row 2, column 2 with the given format word and length, Read MDT pending.
Bytes OneField(std::uint16_t ffw, std::uint8_t length) {
    // Clear Unit goes first, so a second call in the same test starts from an empty screen. The
    // attribute byte 0x20 takes column 1, which is why the field itself starts at column 2. The
    // 0x08 in the second control byte unlocks the keyboard; without it the typed keys would be
    // queued.
    return {0x04,
            0x40,
            0x04,
            0x11,
            0x00,
            0x08,
            0x11,
            0x02,
            0x01,
            0x1D,
            static_cast<std::uint8_t>(ffw >> 8),
            static_cast<std::uint8_t>(ffw),
            0x20,
            0x00,
            length,
            0x04,
            0x52,
            0x00,
            0x00};
}

// With auto_reset off, an operator error keeps the keyboard locked until Reset, so a test can look
// at the error before it goes away. A test that needs other behaviour changes engine.Settings() in
// its own body.
class Keyboard5250Test : public EngineTest {
protected:
    Keyboard5250Test() : EngineTest(Settings()) {}
    static C5250Settings Settings() {
        C5250Settings s;
        s.auto_reset = false;
        return s;
    }
    // Takes the sent records away, so a second call sees just what was sent after the first. The
    // ten bytes skipped are the record header. More or fewer than one record fails the test, and
    // with none the result is empty instead of a read past the vector.
    Bytes ReplyData() {
        auto sent = TakeSent();
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Bytes{} : Bytes(sent.back().begin() + 10, sent.back().end());
    }
};

// The low three bits of the format word's high byte choose the check: 0x4500 takes digits, 0x4100
// refuses them, and 0x4600 refuses typed input altogether. One key is typed per case, so the error
// belongs to that key.
TEST_F(Keyboard5250Test, EachFieldTypeChecksItsInput) {
    struct Case {
        std::uint16_t ffw;
        char typed;
        int error;  // 0: accepted
    };
    const Case cases[] = {
        {0x4500, 'A', 0x0009}, {0x4500, '7', 0}, {0x4700, 'x', 0x0009}, {0x4600, '1', 0x0004},
        {0x4300, 'A', 0x0024}, {0x4300, '-', 0}, {0x4100, '1', 0x0008}, {0x4100, 'q', 0},
        {0x4000, '%', 0},      {0x4200, 'Z', 0},
    };
    for (const auto& c : cases) {
        Host(3, OneField(c.ffw, 4));
        // Clears the error and lock that a refused key in the previous case may have left.
        Key(kReset);
        Type(std::string(1, c.typed));
        EXPECT_EQ(engine.State().operator_error, c.error) << std::hex << c.ffw << " " << c.typed;
        EXPECT_EQ(engine.KeyboardLocked(), c.error != 0);
        if (c.error == 0) {
            EXPECT_EQ(CellAt(2, 2), engine.CodePage().ToEbcdic(c.typed));
            EXPECT_EQ(engine.Space().cursor, 82);
        }
        TakeSent();
    }
}

TEST_F(Keyboard5250Test, OperatorErrorShowsItsMessageOnTheErrorLine) {
    Host(3, OneField(0x4500, 4));
    Type("A");
    // The message takes 47 cells from column 2, because its attribute byte 0x28 occupies column 1.
    EXPECT_EQ(RowText(24, 2, 47), "0009 = This field must have numeric characters.");
    EXPECT_EQ(CellAt(24, 1), 0x28);
    EXPECT_EQ(host.alarms, 1);
    Key(kReset);
    EXPECT_EQ(RowText(24, 2, 4), std::string(4, '\0'));
    EXPECT_FALSE(engine.KeyboardLocked());
    EXPECT_EQ(engine.State().operator_error, 0);
}

TEST_F(Keyboard5250Test, TypingOutsideAFieldIsAProtectedAreaError) {
    Host(3, OneField(0x4000, 4));
    // The cursor starts at 81, so one step left puts it on the field's attribute cell, which takes
    // no input.
    Key(kLeft);
    Type("A");
    EXPECT_EQ(engine.State().operator_error, 0x0005);
}

// The last of the five cells is kept for the sign, so four digits fill the field. The cursor then
// stays on the fourth digit, 81 + 3 = 84, and a fifth digit is error 0x0018 until a field exit key
// is pressed.
TEST_F(Keyboard5250Test, SignedNumericWaitsForFieldMinusAndSendsANegativeZone) {
    Host(3, OneField(0x4700, 5));
    Type("12");
    Type("3");
    Type("4");
    EXPECT_TRUE(engine.Space().field_exit_required);
    EXPECT_EQ(engine.Space().cursor, 84);
    Type("5");
    EXPECT_EQ(engine.State().operator_error, 0x0018);
    Key(kReset);
    Key(kFieldMinus);
    EXPECT_EQ(RowText(2, 2, 4), "1234");
    // 0x60 is the EBCDIC minus, shown in the sign cell.
    EXPECT_EQ(CellAt(2, 6), 0x60);
    Key(kEnter);
    // A reply is cursor row, cursor column and AID, then 0x11 with row, column and data for the
    // modified field. The sign cell is not sent: the minus becomes zone D of the last digit, so 4
    // goes out as 0xD4 instead of 0xF4.
    EXPECT_EQ(ReplyData(), (Bytes{0x02, 0x02, 0xF1, 0x11, 0x02, 0x02, 0xF1, 0xF2, 0xF3, 0xD4}));
}

TEST_F(Keyboard5250Test, FieldMinusRightAdjustsAndRejectsOtherFields) {
    Host(3, OneField(0x4700, 5));
    Type("12");
    Key(kFieldMinus);
    // Two digits in four digit cells leave two leading blanks, which are sent as 0x40.
    EXPECT_EQ(RowText(2, 2, 4), "  12");
    Key(kEnter);
    EXPECT_EQ(ReplyData(), (Bytes{0x02, 0x02, 0xF1, 0x11, 0x02, 0x02, 0x40, 0x40, 0xF1, 0xD2}));

    Host(3, OneField(0x4000, 5));
    Type("1");
    Key(kFieldMinus);
    EXPECT_EQ(engine.State().operator_error, 0x0016);
}

TEST_F(Keyboard5250Test, FieldExitNullsTheRestAndFieldPlusAdjusts) {
    Host(3, OneField(0x4000, 5));
    Type("ABC");
    // Typing ABC leaves the cursor at 84; one step left puts it on the C. Field Exit clears from
    // the cursor on, so the C goes too, and the reply drops the trailing nulls.
    Key(kLeft);
    Key(kFieldExit);
    EXPECT_EQ(RowText(2, 2, 5), std::string("AB\0\0\0", 5));
    Key(kEnter);
    EXPECT_EQ(ReplyData(), (Bytes{0x02, 0x02, 0xF1, 0x11, 0x02, 0x02, 0xC1, 0xC2}));

    Host(3, OneField(0x4005, 5));  // right adjust, zero fill
    Type("12");
    Key(kFieldPlus);
    EXPECT_EQ(RowText(2, 2, 5), "00012");
}

TEST_F(Keyboard5250Test, DupFillsTheRestOfTheFieldWhenAllowed) {
    // The 0x1000 bit allows Dup. The key fills from the cursor to the end with 0x1C, so the A
    // typed before it stays.
    Host(3, OneField(0x5000, 3));
    Type("A");
    Key(kDup);
    Key(kEnter);
    EXPECT_EQ(ReplyData(), (Bytes{0x02, 0x02, 0xF1, 0x11, 0x02, 0x02, 0xC1, 0x1C, 0x1C}));

    Host(3, OneField(0x4000, 3));
    Key(kDup);
    EXPECT_EQ(engine.State().operator_error, 0x0019);
}

TEST_F(Keyboard5250Test, HelpSendsTheErrorWhileTheKeyboardIsLocked) {
    Host(3, OneField(0x4500, 4));
    Type("A");
    ASSERT_TRUE(engine.KeyboardLocked());
    Key(kHelp);
    // The length 0x0E is 14: ten header bytes plus the error code as four EBCDIC digits, "0009".
    // Flag 0x01 in the header marks the record as Help, and no cursor or AID comes with it.
    EXPECT_EQ(TakeSent(), (std::vector<Bytes>{{0x00, 0x0E, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x01, 0x00, 0x00,
                                               0xF0, 0xF0, 0xF0, 0xF9}}));
    Key(kReset);
    Key(kHelp);  // outside an error: the Help AID
    EXPECT_EQ(ReplyData(), (Bytes{0x02, 0x02, 0xF3}));
}

TEST_F(Keyboard5250Test, SystemRequestSendsTheLineAndRestoresTheScreen) {
    Host(3, OneField(0x4000, 4));
    Key(kSysReq);
    EXPECT_EQ(engine.Space().cursor, 23 * 80 + 1);
    Type("AB");
    Key(kEnter);
    // Flag 0x04 marks the System Request record; its 12 bytes are the header and the two typed
    // characters. The Enter closes the line and does not answer the pending read.
    EXPECT_EQ(TakeSent(),
              (std::vector<Bytes>{{0x00, 0x0C, 0x12, 0xA0, 0x00, 0x00, 0x04, 0x04, 0x00, 0x00, 0xC1, 0xC2}}));
    EXPECT_FALSE(engine.State().system_request.active);
    ASSERT_EQ(engine.Space().Fields().size(), 1u);
    EXPECT_EQ(engine.Space().Fields()[0].start, 81);
    EXPECT_EQ(RowText(24, 1, 3), std::string(3, '\0'));
    EXPECT_EQ(engine.Space().cursor, 81);

    Key(kSysReq);
    Type("C");
    Key(kHelp);  // Help does nothing here: the line stays open and nothing is sent
    EXPECT_TRUE(engine.State().system_request.active);
    EXPECT_EQ(engine.State().operator_error, 0);
    EXPECT_TRUE(TakeSent().empty());
    Key(kEnter);
    EXPECT_EQ(ReplyData(), (Bytes{0xC3}));

    Key(kSysReq);
    Key(1);  // F1 is not a system-request key
    // The refused key closes the line, drops its text and raises error 0x0006.
    EXPECT_FALSE(engine.State().system_request.active);
    EXPECT_EQ(engine.State().operator_error, 0x0006);
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(Keyboard5250Test, SystemRequestOpensItsLineWhileTheKeyboardWaitsOnTheHost) {
    Host(3, OneField(0x4000, 4));
    Key(kEnter);
    TakeSent();
    ASSERT_TRUE(engine.KeyboardLocked());
    Type("AB");    // for the host's next screen: queued
    Key(kSysReq);  // not queued: the line opens now
    EXPECT_TRUE(engine.State().system_request.active);
    EXPECT_FALSE(engine.KeyboardLocked());
    // Opening the line leaves the queue alone. If the two keys were replayed here, they would land
    // in the request line and be sent with it.
    EXPECT_EQ(engine.State().type_ahead.size(), 2u);
    Type("2");
    Key(kEnter);
    EXPECT_EQ(ReplyData(), (Bytes{0xF2}));  // the line holds only what was typed into it
    EXPECT_FALSE(engine.State().system_request.active);
    EXPECT_TRUE(engine.KeyboardLocked());  // still waiting for the host's answer to Enter
    EXPECT_TRUE(engine.IndicatorOn(indicator::kKeyboardLocked));

    // The host writes a new screen while the line is open: the line closes, the new field stays
    // and the host's unlock holds.
    Key(kSysReq);
    Type("9");
    // The record unlocks the keyboard and adds a field whose attribute is at row 5, column 10. Its
    // first cell is therefore 4 * 80 + 10 = 330, column 11.
    Host(0, {0x04, 0x11, 0x00, 0x08, 0x11, 0x05, 0x0A, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x03});
    EXPECT_FALSE(engine.State().system_request.active);
    EXPECT_FALSE(engine.KeyboardLocked());
    EXPECT_EQ(RowText(2, 2, 2), "AB");  // the queued keys came after the unlock
    ASSERT_EQ(engine.Space().Fields().size(), 2u);
    EXPECT_EQ(engine.Space().Fields()[1].start, 4 * 80 + 10);
    EXPECT_EQ(CellAt(24, 2), 0x00);  // the line's text went with it
    EXPECT_TRUE(TakeSent().empty());
}

TEST_F(Keyboard5250Test, KeysTypedWhileLockedArriveInOrder) {
    Host(3, OneField(0x4000, 6));
    Key(kEnter);
    TakeSent();
    ASSERT_TRUE(engine.KeyboardLocked());
    Type("XY");
    Key(kLeft);
    Type("Z");
    EXPECT_EQ(engine.State().type_ahead.size(), 4u);
    Host(0, {0x04, 0x11, 0x00, 0x08});  // unlock; the cursor goes to the field
    // On replay X and Y go to 81 and 82, Left steps back from 83 to 82, and Z overwrites the Y.
    // Any other order would give a different text.
    EXPECT_EQ(RowText(2, 2, 2), "XZ");
    EXPECT_TRUE(engine.State().type_ahead.empty());
}

TEST_F(Keyboard5250Test, ResetWhileLockedClearsTheQueueEvenWhenItIsFull) {
    Host(3, OneField(0x4000, 6));
    Key(kEnter);
    Type(std::string(40, 'Q'));
    // Keys beyond the capacity are dropped. Reset must bypass the queue, or a full one would leave
    // no way to unlock the keyboard.
    EXPECT_EQ(engine.State().type_ahead.size(), kTypeAheadCapacity);
    Key(kReset);
    EXPECT_FALSE(engine.KeyboardLocked());
    EXPECT_TRUE(engine.State().type_ahead.empty());
}

TEST_F(Keyboard5250Test, WithoutTypeAheadLockedKeysAreLost) {
    engine.Settings().type_ahead = false;
    Host(3, OneField(0x4000, 6));
    Key(kEnter);
    Type("XY");
    Host(0, {0x04, 0x11, 0x00, 0x08});
    EXPECT_EQ(RowText(2, 2, 2), std::string("\0\0", 2));
}

TEST_F(Keyboard5250Test, MacroRecorderGetsKeyNamesAndHiddenText) {
    Host(3, {0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x01, 0x1D, 0x40, 0x00, 0x27, 0x00, 0x06, 0x04, 0x52, 0x00,
             0x00});
    Type("pw");
    Key(kBackTab);
    // The field's attribute 0x27 is non-display, so its characters are recorded with the "hidden:"
    // mark, one entry per key, and the Back Tab key goes to a separate list.
    EXPECT_EQ(host.data, (std::vector<std::string>{"hidden:p", "hidden:w"}));
    EXPECT_EQ(host.keys, (std::vector<std::string>{"BTAB"}));
}

TEST_F(Keyboard5250Test, AutoResetLetsTheNextGoodKeyThrough) {
    engine.Settings().auto_reset = true;
    Host(3, OneField(0x4500, 4));
    Type("A");
    EXPECT_EQ(engine.State().operator_error, 0x0009);
    // With auto_reset on, the error is shown but does not lock the keyboard. The next accepted key
    // clears both the code and the message line.
    EXPECT_FALSE(engine.KeyboardLocked());
    Key(kHelp);  // Help still sends the error before AutoReset clears it
    EXPECT_EQ(ReplyData(), (Bytes{0xF0, 0xF0, 0xF0, 0xF9}));
    Type("5");
    EXPECT_EQ(engine.State().operator_error, 0);
    EXPECT_EQ(CellAt(2, 2), 0xF5);
    EXPECT_EQ(RowText(24, 2, 4), std::string(4, '\0'));
}

TEST_F(Keyboard5250Test, WordWrapFieldMovesAStraddlingWordAndReadsUnwrapped) {
    // Twelve cells: row 2 columns 76-80 and row 3 columns 1-7.
    Host(3, {0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11, 0x02, 0x4B, 0x1D, 0x40,
             0x00, 0x86, 0x80, 0x20, 0x00, 0x0C, 0x04, 0x52, 0x00, 0x00});
    // C and D first land in columns 79 and 80. When E would split the word at the row's end, all
    // of CDE moves to row 3 and nulls remain behind it.
    Type("AB CDE");
    EXPECT_EQ(RowText(2, 76, 5), std::string("AB \0\0", 5));
    EXPECT_EQ(RowText(3, 1, 3), "CDE");
    EXPECT_EQ(engine.Space().cursor, 2 * 80 + 3);
    Key(kEnter);
    // The text is sent as one run from row 2, column 76. The two nulls left by the wrap do not
    // appear inside it; the eight cells, five on row 2 and three on row 3, come out as "AB CDE"
    // and two blanks.
    EXPECT_EQ(ReplyData(),
              (Bytes{0x03, 0x04, 0xF1, 0x11, 0x02, 0x4C, 0xC1, 0xC2, 0x40, 0xC3, 0xC4, 0xC5, 0x40, 0x40}));
}

}  // namespace
}  // namespace keswin::tn5250::testing

// Key names: the tables' lookup rules, the national overrides, records named by the key they
// stand for, and the modifier words.

#include <gtest/gtest.h>

#include "keymapeditor/key_names.h"
#include "test_maps.h"

namespace keswin::testing {
namespace {

using namespace kbmed;

TEST(KeyNames, LookupRules) {
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 19, 0), "Pause");  // its first entry is passed over
    // A key without an entry gives an empty name, not an error.
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 124, 0), "");
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 96, combo::NumLock), "Keypad 0");
    // Shift has no entry of its own with Num Lock here, and the digit name still wins over Keypad
    // Insert.
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 96, combo::NumLock | combo::Shift), "Keypad 0");
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 96, 0), "Keypad Insert");
    EXPECT_EQ(KeyName(KeyFamily::Pc, 1, 65, combo::Shift), "A");
    // Layout codes can replace single names: on layout 5, Shift with key 49 is an ampersand.
    EXPECT_EQ(KeyName(KeyFamily::Pc, 5, 49, combo::Shift), "Ampersand");
    EXPECT_EQ(KeyName(KeyFamily::Pc, 7, 191, 0), "C Cedilla");
    EXPECT_EQ(KeyName(KeyFamily::Ibm3270, 1, 119, combo::Alt), "Enter");  // only a plain entry
    // Here Alt does have its own entry, unlike for key 119 above; without Alt, key 25 is another
    // function.
    EXPECT_EQ(KeyName(KeyFamily::Ibm3270, 1, 25, combo::Alt), "System Request");
    EXPECT_EQ(KeyName(KeyFamily::Ibm5250, 5, 90, 0), "Ampersand");
    EXPECT_EQ(KeyName(KeyFamily::Vt, 1, 200, 0), "");
}

TEST(KeyNames, RecordsAreNamedByTheKeyTheyStandFor) {
    const NamingContext plain{1, 3, 0};
    EXPECT_EQ(DescribeRecord(Record(220, 0, {}), plain), "Backslash");
    // This record and the next share key 3 and differ only in bit 0x10000, which alone tells Pause
    // from Scroll Lock.
    EXPECT_EQ(DescribeRecord(Record(3, 0x10280, {}), plain), "Ctrl Pause");
    EXPECT_EQ(DescribeRecord(Record(3, 0x280, {}), plain), "Ctrl Scroll Lock");
    EXPECT_EQ(DescribeRecord(Record(12, 0, {}), plain), "Keypad Center Key");
    EXPECT_EQ(DescribeRecord(Record(45, 0, {}), plain), "Keypad Insert");
    EXPECT_EQ(DescribeRecord(Record(45, 0x10000, {}), plain), "Insert");
    EXPECT_EQ(DescribeRecord(Record(96, 0x40000, {}), plain), "Keypad 0");
    // For Enter the bit works the other way round than for Insert: with 0x10000 it is the keypad's
    // key.
    EXPECT_EQ(DescribeRecord(Record(13, 0x10000, {}), plain), "Keypad Enter");
    // Layout code 2 names the keypad's multiply key System Request.
    EXPECT_EQ(DescribeRecord(Record(106, 0, {}), NamingContext{2, 2, 0}), "System Request");
    // Either Shift in the record: both words, the pair's word once.
    EXPECT_EQ(DescribeRecord(Record(112, 0x20, {}), plain), "Shift F1");
    // State 0x28 is 0x20 plus 0x08. The fourth argument adds 0x18, which covers the 0x08, so the
    // name tells the side.
    EXPECT_EQ(DescribeRecord(Record(112, 0x28, {}, 0x1922 | 0x18), plain), "Left Shift F1");
    // A mappable right Control key is named with its side.
    EXPECT_EQ(DescribeRecord(Record(17, 0, {}), NamingContext{1, 3, 0x04}), "Right Control");
}

TEST(KeyNames, ModifierWordsAndTerminalKeys) {
    // Each word ends in a space so that a key name can follow directly; 0x0011 is 0x01, Left
    // Shift, and 0x10, Left Ctrl.
    EXPECT_EQ(ModifierWords(0x0011), "Left Shift Left Ctrl ");
    // Both Shift bits together give the word once, without a side. The second argument below drops
    // the side even for a single bit.
    EXPECT_EQ(ModifierWords(0x0003), "Shift ");
    EXPECT_EQ(ModifierWords(0x0002, true), "Shift ");
    EXPECT_EQ(ModifierWords(word::AltGr | word::Command), "AltGR Command ");
    EXPECT_EQ(DescribeActionTerminalKey(kIbm3270, 1, 0x04, 35), "Shift Duplicate");
    EXPECT_EQ(DescribeActionTerminalKey(kIbm5250, 1, 0, 119), "Enter");
    std::string words;
    // The name is returned and the modifier words go out through the pointer, with Left Alt
    // reduced to Alt.
    EXPECT_EQ(TerminalKeyName(kIbm3270, 1, word::LeftAlt, 25, &words), "System Request");
    EXPECT_EQ(words, "Alt ");
    // Kind 9 has no key table, so the name is empty.
    EXPECT_EQ(TerminalKeyName(9, 1, 0, 25, &words), "");
    EXPECT_EQ(DescribeSelection(112, 0, 0x1001, NamingContext{}), "Left Shift F1");
    // Num Lock adds no word of its own; it only selects the digit name.
    EXPECT_EQ(DescribeSelection(101, 0, word::NumLock, NamingContext{}), "Keypad 5");
}

// The answer depends on kind and key together: 72 is left out for kVt but described for kWyse and
// kIbm3270.
TEST(KeyNames, TheTerminalsOwnModifierKeysAreNotDescribed) {
    struct Case {
        int kind, key;
        bool described;
    };
    constexpr Case cases[] = {{kIbm3270, 114, false}, {kIbm5250, 120, false},    {kIbm3270, 119, true},
                              {kVt, 72, false},       {kDataGeneral, 77, false}, {kVt, 71, true},
                              {kWyse, 59, false},     {kWyse, 72, true},         {kIbm3270, 72, true}};
    for (const Case& c : cases)
        EXPECT_EQ(DescribesTerminalKey(c.kind, c.key), c.described) << c.kind << " " << c.key;
}

}  // namespace
}  // namespace keswin::testing

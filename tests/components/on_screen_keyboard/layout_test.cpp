// The drawn keyboards' tables and the latching of their modifier keys.

#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "components/on_screen_keyboard/modifier_latch.h"

namespace keswin::osk {
namespace {

TEST(OskLayoutTest, KeysDoNotOverlapAndPlainKeysReportDistinctNumbers) {
    for (const int kind : {kPcKeyboard, k3270Keyboard, k5250Keyboard}) {
        const KeyboardLayout* layout = FindLayout(kind, 1);
        ASSERT_NE(layout, nullptr) << kind;
        std::vector<const KeySpec*> keys;
        ForEachKey(*layout, [&](const KeySpec& key) { keys.push_back(&key); });
        std::set<std::pair<int, std::uint32_t>> numbers;
        for (std::size_t i = 0; i < keys.size(); ++i) {
            const KeySpec& a = *keys[i];
            EXPECT_LE(a.column + a.width, layout->columns) << kind << " " << a.label;
            EXPECT_LE(a.row + a.height, layout->rows) << kind << " " << a.label;
            if (a.role == KeyRole::Plain) {
                EXPECT_TRUE(numbers.insert({a.key, a.flags}).second) << kind << " key " << a.key;
            }
            for (std::size_t j = i + 1; j < keys.size(); ++j) {
                const KeySpec& b = *keys[j];
                const bool apart = a.column + a.width <= b.column || b.column + b.width <= a.column ||
                                   a.row + a.height <= b.row || b.row + b.height <= a.row;
                EXPECT_TRUE(apart) << kind << ": " << a.label << " overlaps " << b.label;
            }
        }
    }
}

TEST(OskLayoutTest, TerminalKeysReportTheEmulatorKeyCodes) {
    struct Case {
        int kind;
        double column, row;
        int key;
    };
    // PF1 at the top left; the letter a on the home row; Enter; the 5250's Help and Field Exit.
    for (const Case& c : {Case{k3270Keyboard, 1, 0.5, 0x01}, Case{k3270Keyboard, 8, 4.5, 64},
                          Case{k3270Keyboard, 57, 5.5, 0x77}, Case{k3270Keyboard, 51, 1.5, 0x19},
                          Case{k5250Keyboard, 51, 1.5, 155}, Case{k5250Keyboard, 73, 3.5, 153},
                          Case{k5250Keyboard, 57, 6.5, 119}, Case{kPcKeyboard, 55, 2.5, 92},
                          Case{kPcKeyboard, 77, 5.5, 96}}) {
        const KeySpec* key = KeyAt(*FindLayout(c.kind, 1), c.column, c.row);
        ASSERT_NE(key, nullptr) << c.kind << " " << c.column << "," << c.row;
        EXPECT_EQ(key->key, c.key) << key->label;
    }
    // Letters of the terminal keyboards are 64 (a) to 89 (z), in the order of the alphabet.
    const KeyboardLayout& terminal = *FindLayout(k3270Keyboard, 1);
    ForEachKey(terminal, [](const KeySpec& key) {
        if (key.label.size() == 1 && key.label[0] >= 'A' && key.label[0] <= 'Z') {
            EXPECT_EQ(key.key, 64 + key.label[0] - 'A') << key.label;
        }
    });
    EXPECT_EQ(FindLayout(k3270Keyboard, 42), &LayoutsOfKind(k3270Keyboard).front());
    EXPECT_EQ(FindLayout(9, 1), nullptr);
}

TEST(OskLatchTest, ModifiersLatchUntilTheNextTypingKeyAndLocksStay) {
    ModifierLatch latch;
    EXPECT_TRUE(latch.Click(KeyRole::LeftShift));
    EXPECT_TRUE(latch.Click(KeyRole::CapsLock));
    EXPECT_FALSE(latch.Click(KeyRole::Plain));
    EXPECT_EQ(latch.StateBits(), kLeftShift | kCapsLock);
    latch.ReleaseLatched();
    EXPECT_EQ(latch.StateBits(), kCapsLock);
    // A second click lets a modifier go.
    latch.Click(KeyRole::RightAlt);
    latch.Click(KeyRole::RightAlt);
    EXPECT_EQ(latch.StateBits(), kCapsLock);
    // Coupled pairs go down together.
    latch.SetCoupled(KeyRole::RightControl, true);
    latch.Click(KeyRole::RightControl);
    EXPECT_EQ(latch.StateBits(), kCapsLock | kLeftControl | kRightControl);
}

TEST(OskLatchTest, AltGrIsReportedWithLeftControlAndRightAlt) {
    ModifierLatch latch;
    latch.Click(KeyRole::AltGr);
    latch.Click(KeyRole::RightShift);
    latch.SetNumLock(true);
    EXPECT_EQ(latch.StateBits(), kAltGr | kLeftControl | kRightAlt | kRightShift | kNumLock);
    const StateReport report = latch.Report(81, 0);
    EXPECT_EQ(report.key, 81);
    const int expected[kModifierStates] = {0, 1, 1, 0, 0, 1, 1, 0, 1, 0};
    for (int i = 0; i < kModifierStates; ++i) EXPECT_EQ(report.modifiers[i], expected[i]) << i;
}

}  // namespace
}  // namespace keswin::osk

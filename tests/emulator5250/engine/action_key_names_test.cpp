// The key names of the 5250 action map: the table, matching without case, and that a name's key
// code is the key the keyboard carries out.

#include "emulator5250/engine/action_key_names.h"
#include "emulator5250/engine/key_tables.h"

#include "engine_fixture.h"

namespace keswin::tn5250::testing {
namespace {

TEST(ActionKeyNames5250, TableNamesEveryKeyOnceAndMatchesWithoutCase) {
    ASSERT_EQ(ActionKeyNameTable().size(), 88u);
    for (const ActionKeyName& row : ActionKeyNameTable()) {
        EXPECT_EQ(row.kind, 1) << row.name;
        EXPECT_EQ(FindActionKeyCode(row.name), row.key_code) << row.name;
    }
    struct Case {
        std::string_view name;
        int code;
    };
    for (const Case& c :
         {Case{"pf13", 13}, Case{"F24", 24}, Case{"SysReq", 126}, Case{"btab", 38}, Case{"FTAB", 112},
          Case{"tnreset", 115}, Case{"Underscore", 150}, Case{"PRINT", 31}})
        EXPECT_EQ(FindActionKeyCode(c.name), c.code) << c.name;
    EXPECT_FALSE(FindActionKeyCode("PF25"));
    EXPECT_FALSE(FindActionKeyCode(""));
    EXPECT_FALSE(FindActionKeyCode("ENTERX"));
}

// Every name the macro recorder writes for a key names a key with the same function again, so a
// recorded macro replays what was pressed.
TEST(ActionKeyNames5250, EveryRecordedKeyNameReplaysItsFunction) {
    for (const Bank bank : {Bank::kPlain, Bank::kSecond, Bank::kThird})
        for (int code = 0; code < kKeyCodes; ++code) {
            const KeyRow& recorded = LookUpKey(bank, code);
            if (recorded.name.empty()) continue;
            const auto key = FindNamedKey(recorded.name);
            ASSERT_TRUE(key) << recorded.name;
            const KeyRow& replayed = LookUpKey(SelectBank(key->shift_state), key->key_number);
            EXPECT_EQ(replayed.function, recorded.function) << recorded.name;
            if (recorded.function == KeyFunction::kAid) {
                EXPECT_EQ(replayed.argument, recorded.argument) << recorded.name;
            }
        }
    EXPECT_EQ(FindNamedKey("rollup"), (KeyRecord{0, 41, 0x04, 1}));
    EXPECT_EQ(FindNamedKey("ENTER"), (KeyRecord{0, 119, 0, 1}));
    EXPECT_FALSE(FindNamedKey(""));
    EXPECT_FALSE(FindNamedKey("ROLLSIDEWAYS"));
}

class ActionKeyNames5250Engine : public EngineTest {};

TEST_F(ActionKeyNames5250Engine, NamedKeysDoWhatTheirNamesSay) {
    // A 5-cell input field at row 5 column 11, read with Read MDT Fields.
    Host(3, {0x04, 0x40, 0x04, 0x11, 0x00, 0x08, 0x11, 0x05, 0x0A, 0x1D, 0x40, 0x00, 0x24, 0x00, 0x05, 0x04,
             0x52, 0x00, 0x00});
    TakeSent();
    Type("AB");
    Key(*FindActionKeyCode("ENTER"));
    const auto sent = TakeSent();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(Bytes(sent[0].begin() + 10, sent[0].end()),
              (Bytes{0x05, 0x0D, 0xF1, 0x11, 0x05, 0x0B, 0xC1, 0xC2}));
    ASSERT_EQ(host.keys.size(), 1u);
    EXPECT_EQ(host.keys[0], "ENTER");
}

}  // namespace
}  // namespace keswin::tn5250::testing

/*
 * Feeds hand-built key messages to the keyboard handler and compares the actions and strings that
 * reach a recording sink, and the lock-key requests that reach a fake site. The base fixture
 * connects sink, site and the built-in default map; a derived fixture adds a temporary folder
 * where tests write map files and then load them by name. Two copies of the modifier state matter:
 * the one the fixture stamps into a message, and the one the handler tracks from the Shift, Ctrl
 * and Alt presses it has seen. A test therefore sets the fixture's state before it builds a
 * message.
 */
#include "framework/emulator/keyboard_handler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "kbo_bytes.h"
#include "temp_home.h"

namespace keswin {
namespace {

// Records what the keyboard map asks of the session.
class RecordingSink : public CEngineHost {
public:
    void SendToHost(const std::uint8_t* bytes, int length) override {
        sent.append(reinterpret_cast<const char*>(bytes), length);
    }
    void ExecuteKeyAction(const KeyActionRecord& action) override { actions.push_back(action); }
    std::int32_t HostHook(std::int32_t) override { return 0; }
    void SendString(const char* text) override { strings.emplace_back(text); }
    std::vector<KeyActionRecord> actions;
    std::vector<std::string> strings;
    std::string sent;
};

class FakeSite : public KeymapSite {
public:
    // Kind 1 is answered with the test's folder and other kinds with an empty path, so a map can
    // be found through this site only where the test wrote it.
    std::filesystem::path MapFolder(int kind) override {
        return kind == 1 ? folder : std::filesystem::path();
    }
    // Notes the request first and then answers with feeds_back, which tells the handler whether a
    // simulated press of the lock key will come back as a message of its own.
    bool RequestLockToggle(LockKey key, bool force) override {
        requests.push_back({key, force});
        return feeds_back;
    }
    LockKeyState CurrentLocks() override { return locks; }
    void ShowMessage(const UiText& text) override { messages.emplace_back(text.english); }

    std::filesystem::path folder;
    bool feeds_back = false;
    LockKeyState locks;
    std::vector<std::pair<LockKey, bool>> requests;
    std::vector<std::string> messages;
};

// Scan codes of a US keyboard.
constexpr std::uint16_t kScanF1 = 0x3B, kScanF2 = 0x3C, kScanLeftShift = 0x2A, kScanRightShift = 0x36,
                        kScanCtrl = 0x1D, kScanEnter = 0x1C, kScanTab = 0x0F, kScanPad5 = 0x4C,
                        kScanNumLock = 0x45, kScanAlt = 0x38, kScanQ = 0x10;

class KeyboardHandlerTest : public ::testing::Test {
protected:
    KeyboardHandlerTest() {
        handler_.SetKeySink(&sink_);
        handler_.keymap().SetSite(&site_);
        handler_.keymap().SetDefaultMap(&Brantix3270DefaultMap());
    }

    // Modifier and lock states are read when the message is built, so a later change of modifiers_
    // does not affect it. With Alt held the message becomes a system key-down.
    CKey Down(std::uint16_t vk, std::uint16_t scan, bool extended = false) {
        return CKey::Make(modifiers_.Alt() ? wm::SysKeyDown : wm::KeyDown, vk, scan, extended, modifiers_,
                          locks_);
    }
    CKey Up(std::uint16_t vk, std::uint16_t scan, bool extended = false) {
        // The first trailing true is the same argument that marks a key as already down in the
        // auto-repeat test.
        return CKey::Make(wm::KeyUp, vk, scan, extended, modifiers_, locks_, true, true);
    }
    CKey Char(std::uint8_t c) {
        CKey key = CKey::Make(wm::Char, c, 0, false, modifiers_, locks_);
        return key;
    }
    /// Presses the modifier keys of `modifiers`, as a real keyboard does before the key itself.
    void Hold(const ModifierState& modifiers) {
        // The handler's tracked modifiers and the fixture's are cleared together, so a modifier
        // held in an earlier case cannot leak into the next one.
        handler_.keymap().modifiers() = {};
        modifiers_ = {};
        auto press = [this](bool down, ModifierState add, std::uint16_t vk, std::uint16_t scan,
                            bool extended) {
            // Modifiers add up in press order, and each message already shows its own key as down.
            // For left Ctrl plus right Alt, the first message carries left_ctrl alone and the
            // second carries both.
            if (!down) return;
            modifiers_.left_shift |= add.left_shift;
            modifiers_.right_shift |= add.right_shift;
            modifiers_.left_ctrl |= add.left_ctrl;
            modifiers_.right_ctrl |= add.right_ctrl;
            modifiers_.left_alt |= add.left_alt;
            modifiers_.right_alt |= add.right_alt;
            Send(Down(vk, scan, extended));
        };
        // Left and right Shift differ by scan code, while left and right Ctrl or Alt share a scan
        // code and differ by the extended flag.
        press(modifiers.left_shift, {.left_shift = true}, vk::Shift, kScanLeftShift, false);
        press(modifiers.right_shift, {.right_shift = true}, vk::Shift, kScanRightShift, false);
        press(modifiers.left_ctrl, {.left_ctrl = true}, vk::Control, kScanCtrl, false);
        press(modifiers.right_ctrl, {.right_ctrl = true}, vk::Control, kScanCtrl, true);
        press(modifiers.left_alt, {.left_alt = true}, vk::Menu, kScanAlt, false);
        press(modifiers.right_alt, {.right_alt = true}, vk::Menu, kScanAlt, true);
    }
    // The handler writes its verdict into the message through the pointer, so the local copy is
    // what gets read back: 1 for a key that was taken, 0 for one that was not.
    int Send(CKey key) {
        handler_.TranslateKeyMessages(&key, 1);
        return key.handled;
    }
    // A character action has key number 0, so it shows up here as a 0 and not as a gap.
    std::vector<std::int32_t> KeyNumbers() const {
        std::vector<std::int32_t> out;
        for (const auto& a : sink_.actions) out.push_back(a.key_number);
        return out;
    }

    // The handler is given raw pointers to sink_ and site_. Members are destroyed in reverse
    // order, so declaring both before handler_ keeps them alive until it is gone.
    RecordingSink sink_;
    FakeSite site_;
    CKeyboardHandler handler_;
    ModifierState modifiers_;
    LockKeyState locks_;
};

TEST_F(KeyboardHandlerTest, DefaultMapKeys) {
    struct Case {
        const char* name;
        std::uint16_t vk, scan;
        bool extended;
        ModifierState modifiers;
        std::int32_t key_number;
    };
    // Main and keypad Enter share virtual key and scan code; the extended flag alone separates
    // 0x79 from 52.
    const Case cases[] = {
        {"F1", vk::F1, kScanF1, false, {}, 0x01},
        {"Shift+F1", vk::F1, kScanF1, false, {.left_shift = true}, 0x0D},
        {"Ctrl+F2", vk::F1 + 1, kScanF2, false, {.left_ctrl = true}, 0x1A},
        {"right Ctrl", vk::Control, kScanCtrl, true, {.right_ctrl = true}, 0x77},
        {"keypad Enter", vk::Return, kScanEnter, true, {}, 52},
        {"main Enter", vk::Return, kScanEnter, false, {}, 0x79},
        {"Tab", vk::Tab, kScanTab, false, {}, 0x70},
        {"Shift+Tab", vk::Tab, kScanTab, false, {.left_shift = true}, 0x26},
    };
    for (const Case& c : cases) {
        // Here Ctrl is the key under test. Hold would already send its press, so this branch just
        // clears the tracking and sets the state that the single press below must carry.
        if (c.vk == vk::Control) {
            Hold({});
            modifiers_ = c.modifiers;
        } else {
            Hold(c.modifiers);
        }
        // Drops what the modifier presses themselves produced, for example the right Ctrl press
        // that maps to 0x77.
        sink_.actions.clear();
        EXPECT_EQ(Send(Down(c.vk, c.scan, c.extended)), 1) << c.name;
        EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{c.key_number}) << c.name;
    }
}

// The key-down is mapped and sends 59. The character message that follows for the same press must
// then be swallowed, or the 5 would be entered a second time.
TEST_F(KeyboardHandlerTest, KeypadFiveTypesOnce) {
    Send(Down(vk::Numpad0 + 5, kScanPad5));
    Send(Char('5'));
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{59});
}

TEST_F(KeyboardHandlerTest, UnmappedCharactersEnterThroughTheKeyPath) {
    // e acute on its own key, then an AltGr character (Ctrl and right Alt held).
    Send(Down('2', 0x03));
    // The key-down before this had no mapping and sent nothing, so the character message has to
    // deliver the input.
    Send(Char(0xE9));
    Hold({.left_ctrl = true, .right_alt = true});
    sink_.actions.erase(sink_.actions.begin() + 1, sink_.actions.end());  // the modifiers' own actions
    Send(Down('Q', kScanQ));
    Send(Char('@'));
    ASSERT_EQ(sink_.actions.size(), 2u);
    // The record holds the character, key number 0, flag 1 and repeat count 1. Exactly two records
    // in the sink also prove that neither unmapped key-down added one.
    EXPECT_EQ(sink_.actions[0], (KeyActionRecord{0xE9, 0, 1, 1}));
    EXPECT_EQ(sink_.actions[1], (KeyActionRecord{'@', 0, 1, 1}));
}

TEST_F(KeyboardHandlerTest, NumLockSendsPa1OnceAndTheNextKeyIsNotLost) {
    // Both answers of the site must give the same result. With false no simulated press follows,
    // so a handler that skipped one anyway would swallow F1; with true, a handler that skipped
    // nothing would send 0x23 twice.
    for (const bool view_feeds_back : {false, true}) {
        sink_.actions.clear();
        site_.feeds_back = view_feeds_back;
        Send(Down(vk::NumLock, kScanNumLock, true));
        Send(Up(vk::NumLock, kScanNumLock, true));
        if (view_feeds_back) {  // the view's simulated press comes back and is skipped
            Send(Down(vk::NumLock, kScanNumLock, true));
            Send(Up(vk::NumLock, kScanNumLock, true));
        }
        Send(Down(vk::F1, kScanF1));
        EXPECT_EQ(KeyNumbers(), (std::vector<std::int32_t>{0x23, 0x01})) << view_feeds_back;
    }
    ASSERT_FALSE(site_.requests.empty());
    // The requests are not cleared between the rounds, so entry 0 belongs to the first one. A key
    // press asks without force, unlike the request made while a map loads.
    EXPECT_EQ(site_.requests[0], (std::pair{LockKey::NumLock, false}));
}

TEST_F(KeyboardHandlerTest, ModifierTrackingAndResynchronisation) {
    modifiers_ = {.left_shift = true};
    Send(Down(vk::Shift, kScanLeftShift));
    modifiers_ = {.left_shift = true, .right_shift = true};
    Send(Down(vk::Shift, kScanRightShift));
    // The mask 0x38 keeps the bits 0x08, 0x10 and 0x20. All three are set while both Shift keys
    // are down; releasing the left one clears 0x08 and leaves 0x30.
    EXPECT_EQ(handler_.TranslateKey(Down('A', 0x1E)).flags & 0x38u, 0x38u);
    // The state is changed before the release is built, because the message must show the keyboard
    // as it is after the key went up.
    modifiers_ = {.right_shift = true};
    Send(Up(vk::Shift, kScanLeftShift));
    EXPECT_EQ(handler_.TranslateKey(Down('A', 0x1E)).flags & 0x38u, 0x30u);
    // The release of right Shift went to another window: the key state shows Shift up.
    modifiers_ = {};
    // No key-up was sent, so the tracked state still has right Shift down. The state inside the
    // message must win, or the flags would stay at 0x30.
    EXPECT_EQ(handler_.TranslateKey(Down('A', 0x1E)).flags & 0x38u, 0u);
}

TEST_F(KeyboardHandlerTest, AutoRepeatOffDropsHeldKeys) {
    handler_.options().auto_repeat = 0;
    Send(Down(vk::F1, kScanF1));
    CKey repeat = CKey::Make(wm::KeyDown, vk::F1, kScanF1, false, {}, {}, true);
    // A marker value: if 7 survives the call, the dropped repeat was not even marked as looked at.
    repeat.handled = 7;
    handler_.TranslateKeyMessages(&repeat, 1);
    EXPECT_EQ(repeat.handled, 7);
    EXPECT_EQ(sink_.actions.size(), 1u);
    // The same message acts once the option is on, which shows that the option and not the message
    // caused the drop. Its action counts as one press.
    handler_.options().auto_repeat = 1;
    handler_.TranslateKeyMessages(&repeat, 1);
    EXPECT_EQ(sink_.actions.size(), 2u);
    EXPECT_EQ(sink_.actions[1].repeat_count, 1);
}

// QueryKey says what would happen without doing it: 1 for a character, 3 for a modifier key, 0 for
// a key without a mapping. The sink has to stay empty.
TEST_F(KeyboardHandlerTest, QueryKey) {
    CKey character = Char('a');
    EXPECT_EQ(handler_.QueryKey(&character), 1);
    modifiers_ = {.left_shift = true};
    CKey shift = Down(vk::Shift, kScanLeftShift);
    EXPECT_EQ(handler_.QueryKey(&shift), 3);
    modifiers_ = {};
    CKey unmapped = Down('A', 0x1E);
    EXPECT_EQ(handler_.QueryKey(&unmapped), 0);
    EXPECT_TRUE(sink_.actions.empty());
}

class KeymapFileTest : public KeyboardHandlerTest {
protected:
    // The base constructor has run and home_ exists by now, so the site the handler already points
    // to can be given its folder here.
    KeymapFileTest() { site_.folder = home_.Path(); }
    void WriteMap(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        // The stream is a temporary that closes at the end of the statement, so the file is
        // complete before a test loads it.
        std::ofstream(home_.Path() / name, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    keswin::testing::TempHome home_;
};

TEST_F(KeymapFileTest, HandMadeMapChangesF1AndHasNoFallBack) {
    // A map file is laid out as header, key records, end mark and macro text. The argument is the
    // length of that text, here none.
    auto bytes = test::Header(0);
    test::TerminalKeyRecord(bytes, vk::F1, 0, 0x19);
    test::TerminalKeyRecord(bytes, vk::F1, 0, 0x05);  // the first record for a key wins
    test::TextRecord(bytes, vk::F1 + 1, "logon");
    test::TerminalKeyRecord(bytes, vk::F1 + 2, 0, 300);  // beyond every engine's key table
    test::KeyPathRecord(bytes, vk::F1 + 3, 0x1E9);       // beyond every engine's character table
    test::KeyPathRecord(bytes, vk::F1 + 4, 0xE9);
    test::EndMark(bytes);
    WriteMap("Mine.KBO", bytes);
    // The name is given without extension and in another case than the file on disk, and still
    // finds Mine.KBO.
    ASSERT_TRUE(handler_.keymap().SelectMap("mine"));
    EXPECT_EQ(handler_.keymap().GetMapName(), (home_.Path() / "Mine.KBO").string());
    Send(Down(vk::F1, kScanF1));
    Send(Down(vk::F1 + 1, kScanF2));
    Send(Down(vk::F1 + 2, 0x3D));
    Send(Down(vk::F1 + 3, 0x3E));
    Send(Down(vk::F1 + 4, 0x3F));
    EXPECT_EQ(Send(Down(vk::Tab, kScanTab)), 0);  // the default map is not consulted
    // Five mapped keys give two actions: F1 sends 0x19, F2 sends a string, F3 and F4 are out of
    // range and send nothing, and F5 sends a character with key number 0.
    EXPECT_EQ(KeyNumbers(), (std::vector<std::int32_t>{0x19, 0}));
    EXPECT_EQ(sink_.actions.back(), (KeyActionRecord{0xE9, 0, 1, 1}));
    EXPECT_EQ(sink_.strings, std::vector<std::string>{"logon"});

    ASSERT_TRUE(handler_.keymap().SelectMap(""));
    EXPECT_EQ(handler_.keymap().GetMapName(), "");
}

TEST_F(KeymapFileTest, TruncatedOrLyingMapIsRefusedAndTheOldOneStays) {
    auto good = test::Header(0);
    test::TerminalKeyRecord(good, vk::F1, 0, 0x19);
    test::EndMark(good);
    WriteMap("good.kbo", good);
    ASSERT_TRUE(handler_.keymap().SelectMap("good"));
    // 200 bytes end inside the header, so this file fails before any record is read.
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + 200);
    WriteMap("cut.kbo", truncated);
    // The header claims 5000 bytes of macro text, but just the end mark follows it.
    auto lying = test::Header(5000);
    test::EndMark(lying);
    WriteMap("lying.kbo", lying);
    EXPECT_FALSE(handler_.keymap().LoadKeymapFile("cut"));
    EXPECT_FALSE(handler_.keymap().LoadKeymapFile("lying"));
    EXPECT_FALSE(handler_.keymap().LoadKeymapFile("absent"));
    Send(Down(vk::F1, kScanF1));
    // 0x19 comes from the good map; the default map would have given 0x01. So a refused load
    // neither replaces the map in use nor drops it.
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{0x19});
}

TEST_F(KeymapFileTest, LockStatesAtLoadAndRemappedLockKeys) {
    auto bytes = test::Header(0, /*num_lock=*/1);
    test::TerminalKeyRecord(bytes, vk::Capital, 0, 0x70, 0, 0x0922);
    test::EndMark(bytes);
    WriteMap("locks.kbo", bytes);
    // The map wants Num Lock on while the keyboard reports it off, and this must be set before the
    // load, which is when the toggle is requested.
    site_.locks.num_lock = false;
    ASSERT_TRUE(handler_.keymap().SelectMap("locks"));
    ASSERT_EQ(site_.requests.size(), 1u);
    // The request made by loading a map is forced; the one for a remapped Caps Lock press further
    // down is not.
    EXPECT_EQ(site_.requests[0], (std::pair{LockKey::NumLock, true}));
    // Caps Lock remapped: the view is asked to toggle it back.
    Send(Down(vk::Capital, 0x3A));
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{0x70});
    EXPECT_EQ(site_.requests.back(), (std::pair{LockKey::CapsLock, false}));
}

TEST_F(KeymapFileTest, WindowsKeysLeaveMenuHotKeysToTheWindow) {
    auto bytes = test::Header(0);
    test::TerminalKeyRecord(bytes, 'F', keyflag::Alt, 5);
    test::TerminalKeyRecord(bytes, 'G', keyflag::Alt, 6);
    test::EndMark(bytes);
    WriteMap("alt.kbo", bytes);
    ASSERT_TRUE(handler_.keymap().SelectMap("alt"));
    handler_.keymap().SetMenuHotKeys("FEV");
    Hold({.left_alt = true});
    sink_.actions.clear();
    // With 0, an Alt key listed as a menu hot key is left to the window even though the map has a
    // record for it. F is in the list and sends nothing; G is not and sends 6. With 1 the map's
    // record for F applies and adds 5.
    handler_.options().use_win_std_keys = 0;
    Send(Down('F', 0x21));
    Send(Down('G', 0x22));
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{6});
    handler_.options().use_win_std_keys = 1;
    Send(Down('F', 0x21));
    EXPECT_EQ(KeyNumbers(), (std::vector<std::int32_t>{6, 5}));
}

TEST_F(KeymapFileTest, EveryMapBringsItsOwnMacroText) {
    const std::string text = "Sub A\r\nEnd Sub\r\n";
    auto with_text = test::Header(static_cast<std::uint16_t>(text.size()));
    test::EndMark(with_text);
    with_text.insert(with_text.end(), text.begin(), text.end());
    WriteMap("macros.kbo", with_text);
    // This file ends right after its header, with neither records nor an end mark, and must still
    // load and clear the previous map's text.
    WriteMap("empty.kbo", test::Header(0));
    ASSERT_TRUE(handler_.keymap().LoadKeymapFile("macros"));
    EXPECT_EQ(handler_.keymap().macro_text(), text);
    ASSERT_TRUE(handler_.keymap().LoadKeymapFile("empty"));
    EXPECT_EQ(handler_.keymap().macro_text(), "");
    EXPECT_EQ(Send(Down(vk::F1, kScanF1)), 0);  // an empty map takes no key
}

TEST_F(KeymapFileTest, MacroEditsReachTheMapFileOrAreRefused) {
    const std::string old_text = "Sub Old\r\nEnd Sub\r\n";
    auto bytes = test::Header(static_cast<std::uint16_t>(old_text.size()));
    test::TerminalKeyRecord(bytes, vk::F1, 0, 0x19);
    test::EndMark(bytes);
    bytes.insert(bytes.end(), old_text.begin(), old_text.end());
    WriteMap("macros.kbo", bytes);
    CKeymap& keymap = handler_.keymap();
    ASSERT_TRUE(keymap.LoadKeymapFile("macros"));
    KeymapScriptStorage storage(keymap);
    EXPECT_EQ(storage.GetText(), old_text);
    ASSERT_TRUE(storage.SetText("Sub New\r\nEnd Sub\r\n"));
    ASSERT_TRUE(keymap.LoadKeymapFile("macros"));  // the file holds the records and the new text
    EXPECT_EQ(keymap.macro_text(), "Sub New\r\nEnd Sub\r\n");
    Send(Down(vk::F1, kScanF1));
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{0x19});
    // A text longer than the length field can say, or a map file that is gone: refused, and the
    // text in use stays.
    EXPECT_FALSE(storage.SetText(std::string(70000, 'x')));
    std::filesystem::remove(home_.Path() / "macros.kbo");
    // The text in memory must change only together with the file; otherwise the session would run
    // macros that the next load does not find.
    EXPECT_FALSE(storage.SetText("Sub Lost\r\nEnd Sub\r\n"));
    EXPECT_EQ(keymap.macro_text(), "Sub New\r\nEnd Sub\r\n");
}

// A macro engine component that cannot start.
class FailingMacroSite : public FakeSite {
public:
    bool MacroEnginesInstalled() override { return true; }
};

TEST_F(KeymapFileTest, AFailedMacroEngineUnloadsTheMapAndSaysSo) {
    auto bytes = test::Header(0);
    test::TerminalKeyRecord(bytes, vk::F1, 0, 0x19);
    test::EndMark(bytes);
    WriteMap("m.kbo", bytes);
    FailingMacroSite failing;
    // The map is looked up through the current site, so the replacement site needs the folder
    // before SelectMap is called.
    failing.folder = home_.Path();
    handler_.keymap().SetSite(&failing);
    ASSERT_TRUE(handler_.keymap().SelectMap("m"));
    // A map is loaded beforehand because the failure has to remove it. Afterwards F1 gives 0x01
    // again and not the file's 0x19.
    EXPECT_FALSE(handler_.keymap().CreateScriptEngine(nullptr, 0));
    EXPECT_FALSE(handler_.keymap().has_loaded_map());
    Send(Down(vk::F1, kScanF1));
    EXPECT_EQ(KeyNumbers(), std::vector<std::int32_t>{0x01});  // the default map again
}

TEST_F(KeymapFileTest, PopupKeyboardNamesTheMappedKey) {
    // The lookup runs backwards here, from an action to the PC key that produces it under the
    // default map. Flag 2 goes with a key number and flag 1 with a character, and the returned
    // name ends in a space.
    EXPECT_EQ(handler_.keymap().GetMappedPcKeyName({0, 0x0D, 0x2, 1}), "Shift F1 ");
    EXPECT_EQ(handler_.keymap().GetMappedPcKeyName({0, 0x77, 0x2, 1}), "RightControl ");
    EXPECT_EQ(handler_.keymap().GetMappedPcKeyName({'x', 0, 0x1, 1}), "x ");
}

}  // namespace
}  // namespace keswin

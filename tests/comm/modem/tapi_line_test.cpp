// The line manager against a scripted modem: number translation, dialing in parts, redials.

#include <gtest/gtest.h>

#include <fstream>

#include "comm/modem/modem_strings.h"
#include "comm/modem/tapi_line.h"
#include "platform/files.h"
#include "scripted_modem.h"
#include "support/temp_home.h"
#include "utility/message_box.h"

namespace keswin::modem {
namespace {

using testing::ScriptedModem;

// Keeps the owner's side of a call as a log and two flags. Connecting makes the owner active and a
// disconnect ends that. The remote flag is separate: it survives OwnerDisconnect and goes when the
// line calls OwnerClearRemoteDisconnect.
class RecordingOwner final : public CTapiOwner {
public:
    bool OwnerActive() override { return active; }
    void OwnerDisconnect() override {
        log.push_back("disconnect" + std::string(remote ? " by host" : ""));
        active = false;
    }
    void OwnerConnecting() override {
        log.push_back("connecting");
        active = true;
    }
    void OwnerRemoteDisconnect() override { remote = true; }
    void OwnerClearRemoteDisconnect() override { remote = false; }
    bool active = false;
    bool remote = false;
    std::vector<std::string> log;
};

// Writes into a log owned by the fixture, because the line receives the progress object as a
// unique_ptr and may destroy it before the test looks at the entries.
class RecordingProgress final : public CDialProgress {
public:
    explicit RecordingProgress(std::vector<std::string>& log, std::function<void()> hang_up)
        : log_(log), hang_up_(std::move(hang_up)) {}
    void SetNumber(const std::string& text) override { log_.push_back("number " + text); }
    void SetAttempt(const std::string& text) override { log_.push_back(text); }
    void SetStatus(const std::string& text) override {
        log_.push_back("status " + text);
        // The hang-up runs inside the status call, so the line is re-entered while it is still
        // reporting that it dials. This is how a test presses the button at a known moment without
        // a second thread.
        if (hang_up_on_dialing && text == "Dialing Call") hang_up_();
    }
    // Static because the factory creates the objects during the dial, where a test cannot reach
    // them. SetUp puts it back to false so that one test's choice does not leak into the next.
    static inline bool hang_up_on_dialing = false;

private:
    std::vector<std::string>& log_;
    std::function<void()> hang_up_;
};

class TapiLine : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterStringTable(kModemResourceKey, ModemStringTable());
        // Answers at once and keeps the text, so no test waits for a user. A test may install its
        // own hook over this one.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return IDOK;
        });
        SetDialProgressFactory([this](const std::string&, std::uint16_t, std::function<void()> hang_up) {
            return std::make_unique<RecordingProgress>(dialog, std::move(hang_up));
        });
        RecordingProgress::hang_up_on_dialing = false;
    }
    // The hooks capture the fixture, so they have to be gone before it is destroyed.
    void TearDown() override {
        SetMessageBoxHook(nullptr);
        SetDialProgressFactory(nullptr);
        UnregisterStringTable(kModemResourceKey, ModemStringTable());
    }
    // Writes a modems.ini with one modem on the scripted device and a location in country 1, area
    // 212. Modifiers lists the dial modifiers the modem is said to understand; leaving W out makes
    // the line split numbers at a W. The stream closes on return, so the file is complete before
    // the line reads it.
    void UseModem(const ScriptedModem& modem, const char* modifiers = "W@") {
        std::ofstream out(files::UserDataDir() / "modems.ini", std::ios::binary);
        out << "[Modem 0]\r\nName=Scripted\r\nDevice=" << modem.Device()
            << "\r\nInit=\r\nModifiers=" << modifiers << "\r\n[Location]\r\nCountry=1\r\nAreaCode=212\r\n";
    }

    // Declared first, so the temporary home exists before the other members and outlives them.
    keswin::testing::TempHome home;
    RecordingOwner owner;
    std::vector<std::string> boxes;
    std::vector<std::string> dialog;
};

TEST_F(TapiLine, NumbersTranslateWithTheLocation) {
    {
        std::ofstream out(files::UserDataDir() / "modems.ini", std::ios::binary);
        out << "[Location]\r\nCountry=1\r\nAreaCode=212\r\nOutsideLine=9,\r\n";
    }
    struct Case {
        bool use_codes;
        const char* country;
        const char* area;
        const char* number;
        const char* canonical;
        const char* dialable;
    };
    // The location is country 1, area 212, with "9," for an outside line. Another area in the same
    // country gets the prefix 1: 9, + 1 + 415 + 5551234. The same area, or none, leaves the local
    // number. Another country gets 011: 9, + 011 + 49 + 30 + 1234567. With codes off, country and
    // area are ignored, but the outside line is still added.
    const Case cases[] = {
        {true, "United States of America (1)", "415", "555-1234", "+1 (415) 555-1234", "9,14155551234"},
        {true, "United States of America (1)", "", "555-1234", "+1 555-1234", "9,5551234"},
        {true, "United States of America (1)", "212", "555 1234", "+1 (212) 555 1234", "9,5551234"},
        {true, "Germany (49)", "30", "1234567", "+49 (30) 1234567", "9,01149301234567"},
        {true, "", "", "5551234", "+1 5551234", "9,5551234"},  // no country: the location's
        {true, "Nowhere", "", "5551234", "+1 5551234", "9,5551234"},
        {false, "Germany (49)", "30", "1234567", "1234567", "9,1234567"},
    };
    for (const auto& c : cases) {
        CTapiLine line(&owner);
        line.Prepare();
        line.Settings().use_country_code = c.use_codes;
        line.Settings().country_code = c.country;
        line.Settings().area_code = c.area;
        ASSERT_TRUE(line.Translate(c.number)) << c.number;
        EXPECT_EQ(line.Canonical(), c.canonical) << c.country << " " << c.number;
        EXPECT_EQ(line.Dialable(), c.dialable) << c.country << " " << c.number;
    }
    CTapiLine line(&owner);
    EXPECT_FALSE(line.Translate(""));
    // Punctuation is dropped on the way to the dialable form, so a number made of dashes leaves no
    // digits to send.
    EXPECT_FALSE(line.Translate("--")) << "nothing dialable";
}

TEST_F(TapiLine, AModifierTheModemLacksSplitsTheNumberAndPromptsBetween) {
    // A trailing semicolon keeps a Hayes modem in command mode after dialing, so a partial dial is
    // answered with OK and the last part with CONNECT.
    ScriptedModem modem([](const std::string& command) -> std::string {
        return command.back() == ';' ? "\r\nOK\r\n" : "\r\nCONNECT\r\n";
    });
    UseModem(modem, "@");
    CTapiLine line(&owner);
    line.Prepare();
    line.Settings().use_country_code = false;
    line.Settings().phone_number = "9W5551234";
    ASSERT_TRUE(line.DialWithRedial(true)) << ::testing::PrintToString(dialog);
    // "9W5551234" is cut at the W: the first part carries the T for tone dialing and ends in a
    // semicolon, the second continues with a plain ATD. The box between them takes over the
    // waiting that the W would have asked of the modem.
    EXPECT_EQ(modem.Dials(), (std::vector<std::string>{"ATDT9;", "ATD5551234"}));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0], "Wait for the second dial tone");
    line.HangUp();
}

TEST_F(TapiLine, AModifierTheModemRejectsIsSplitFromThatPartsStart) {
    ScriptedModem modem([](const std::string& command) -> std::string {
        if (command.find('W') != std::string::npos) return "\r\nERROR\r\n";
        return command.back() == ';' ? "\r\nOK\r\n" : "\r\nCONNECT\r\n";
    });
    // This modem claims to know W, so the line has no reason to split before it sees the ERROR.
    UseModem(modem, "W@");
    CTapiLine line(&owner);
    line.Prepare();
    line.Settings().use_country_code = false;
    line.Settings().phone_number = "9W5551234";
    ASSERT_TRUE(line.DialWithRedial(false));
    // The rejected dial is in the list as well: the whole number is sent first, and after the
    // ERROR the same part starts over, now cut at the W.
    EXPECT_EQ(modem.Dials(), (std::vector<std::string>{"ATDT9W5551234", "ATDT9;", "ATD5551234"}));
    line.HangUp();
}

TEST_F(TapiLine, RedialsAndAnAlternateMakeSixDialsAndTheDialogCountsThem) {
    ScriptedModem modem([](const std::string&) -> std::string { return "\r\nNO CARRIER\r\n"; });
    UseModem(modem);
    CTapiLine line(&owner);
    line.Prepare();
    line.Settings().use_country_code = false;
    line.Settings().phone_number = "111";
    line.Settings().alternates[1] = "222";
    line.Settings().redial = true;
    // Two redials on top of the first try make three rounds. A round dials the main number and
    // then the one alternate that is filled in, so 3 x 2 = 6 dials, while the dialog counts the
    // rounds.
    line.Settings().redials = 2;
    EXPECT_FALSE(line.DialWithRedial(true));
    // The modem records commands on its own thread and may lag behind the line, so the count is
    // waited for.
    ASSERT_TRUE(modem.WaitFor([&] { return modem.Dials().size() == 6; })) << modem.Dials().size();
    std::vector<std::string> attempts;
    for (const auto& e : dialog) {
        if (e.rfind("Attempt", 0) == 0) attempts.push_back(e);
    }
    EXPECT_EQ(attempts, (std::vector<std::string>{"Attempt 1 of 3", "Attempt 2 of 3", "Attempt 3 of 3"}));
    // NO CARRIER in reply to a dial, before any CONNECT, is shown to the user as no answer.
    EXPECT_NE(std::find(dialog.begin(), dialog.end(), "status Disconnected: No Answer"), dialog.end());
    // Each dial starts anew: the far side's end of one attempt is not carried into the next.
    EXPECT_EQ(std::count(owner.log.begin(), owner.log.end(), "connecting"), 6);
    // The suffix appears when OwnerRemoteDisconnect comes before OwnerDisconnect, so this count
    // also checks the order of the two calls.
    EXPECT_EQ(std::count(owner.log.begin(), owner.log.end(), "disconnect by host"), 6);
    EXPECT_FALSE(line.LineInUse());
}

TEST_F(TapiLine, HangUpInTheDialogEndsTheDialAndEveryFurtherAttempt) {
    ScriptedModem modem([](const std::string&) -> std::string { return ""; });  // never answers
    UseModem(modem);
    // Has to be set before the dial, since the hang-up fires on the first "Dialing Call" status.
    RecordingProgress::hang_up_on_dialing = true;
    CTapiLine line(&owner);
    line.Prepare();
    line.Settings().use_country_code = false;
    line.Settings().phone_number = "111";
    line.Settings().alternates[0] = "222";
    line.Settings().redial = true;
    line.Settings().redials = 5;
    EXPECT_FALSE(line.DialWithRedial(true));
    EXPECT_FALSE(line.LineInUse());
    // The modem may read the one command only after the line has let go of the device.
    EXPECT_FALSE(modem.WaitFor([&] { return modem.Dials().size() > 1; }, std::chrono::milliseconds(200)));
    EXPECT_LE(modem.Dials().size(), 1u);
}

TEST_F(TapiLine, WithoutAModemTheUserMaySetOneUpAndTheNextDialUsesIt) {
    ScriptedModem modem([](const std::string&) -> std::string { return "\r\nCONNECT\r\n"; });
    int answer = IDNO;
    std::vector<unsigned> styles;
    // Takes the place of the fixture's hook so that the test can change its answer between dials
    // and look at the box styles.
    SetMessageBoxHook([&](const MessageBoxRequest& request) {
        styles.push_back(request.style);
        return answer;
    });
    int added = 0;
    // Stands in for the user's setup: it writes the modem file and reports success, and the line
    // has to pick the file up by itself.
    SetAddModemHook([&](std::uint16_t) {
        ++added;
        UseModem(modem);
        return true;
    });
    CTapiLine line(&owner);
    line.Settings().use_country_code = false;
    line.Settings().phone_number = "5551234";
    EXPECT_FALSE(line.DialWithRedial(false));
    EXPECT_EQ(added, 0) << "No: nothing is set up";
    ASSERT_EQ(styles.size(), 1u);
    // The masks keep the button set and the default button and leave out other style bits such as
    // the icon.
    EXPECT_EQ(styles[0] & (MB_TYPEMASK | MB_DEFMASK), MB_YESNO | MB_DEFBUTTON2)
        << "the question, No by default";
    answer = IDYES;
    EXPECT_FALSE(line.DialWithRedial(false)) << "this dial still ends; the new modem serves the next";
    EXPECT_EQ(added, 1);
    EXPECT_TRUE(line.DialWithRedial(false));
    EXPECT_EQ(modem.Dials(), std::vector<std::string>{"ATDT5551234"});
    line.HangUp();
    // TearDown does not reset this hook, and its lambda refers to locals of this test.
    SetAddModemHook(nullptr);
}

TEST(DeviceConfig, HexTextMustMatchItsLength) {
    EXPECT_EQ(EncodeDeviceConfigHex({0x01, 0xAB, 0xFF}), "01ABFF");
    // Two digits make a byte, so a length of 3 needs exactly six digits. Lengths 4 and 2 disagree
    // with the text in either direction, and G is no hex digit.
    EXPECT_EQ(DecodeDeviceConfig(3, "01ABFF"), (std::vector<std::uint8_t>{0x01, 0xAB, 0xFF}));
    EXPECT_FALSE(DecodeDeviceConfig(4, "01ABFF"));
    EXPECT_FALSE(DecodeDeviceConfig(2, "01ABFF"));
    EXPECT_FALSE(DecodeDeviceConfig(3, "01ABFG"));
    EXPECT_FALSE(DecodeDeviceConfig(0, ""));
}

}  // namespace
}  // namespace keswin::modem

// The modem method through its interface, against a scripted Hayes modem on a pseudo-terminal.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <fstream>

#include "comm/support/idle_cpu.h"
#include "comm/support/method_session.h"
#include "platform/files.h"
#include "scripted_modem.h"
#include "support/temp_home.h"
#include "utility/message_box.h"

namespace keswin::modem {
namespace {

using namespace std::chrono_literals;
using comm::testing::MethodSession;
using testing::ScriptedModem;

// Drives the modem method through a session while a scripted modem on a pseudo-terminal answers
// its commands. Each script is a function from a command to the reply text, so a test decides
// there whether a dial is busy, unanswered or connected. UseModem must name the device in
// modems.ini before the method connects, and Numbers supplies the settings for dialling. Results
// are read from two sides: the session's log and data, and the dials, bytes and hang-ups the modem
// saw. The last tests need no modem and cover stored settings, line settings and script members.
constexpr Guid kModemClass = MakeGuid("{5465B9F1-1495-11CF-98D9-0000C023620B}");

class ModemMethod : public ::testing::Test {
protected:
    void SetUp() override {
        // Records each text and answers with the style's default, so a box can't block the run.
        // The hook holds the fixture's address and is taken off in TearDown.
        SetMessageBoxHook([this](const MessageBoxRequest& request) {
            boxes.push_back(request.text);
            return DefaultAnswer(request.style);
        });
    }
    void TearDown() override { SetMessageBoxHook(nullptr); }

    // Writes a list with this one modem, whose device is the script's end of the pseudo-terminal.
    // Its Init is ATZ, which is why the scripts answer ATZ with OK before a dial can follow.
    void UseModem(const ScriptedModem& modem) {
        std::ofstream out(files::UserDataDir() / "modems.ini", std::ios::binary);
        out << "[Modem 0]\r\nName=Scripted modem\r\nDevice=" << modem.Device() << "\r\nInit=ATZ\r\n";
    }
    std::map<std::string, std::string> Numbers(std::map<std::string, std::string> extra = {}) {
        std::map<std::string, std::string> settings = {{"PhoneNumber", "5551234"}, {"UseCountryCode", "0"}};
        // merge adds just the keys that are not there yet, so extra can add AltNumber1 or Redial
        // but can't replace the phone number or UseCountryCode: passing PhoneNumber as "1" would
        // still dial 5551234.
        settings.merge(extra);
        return settings;
    }

    // The home is built first and destroyed last, so it is there for as long as the session may
    // read or write files in it.
    keswin::testing::TempHome home;
    MessageLoop loop;
    MethodSession session{loop, kModemClass, "Dunmore", "Comm-Modem"};
    std::vector<std::string> boxes;
};

TEST_F(ModemMethod, BusyThenConnectShowsTheHostsTextAndCarriesDataBothWays) {
    std::atomic<int> dials = 0;
    ScriptedModem modem([&](const std::string& command) -> std::string {
        if (command == "ATZ") return "\r\nOK\r\n";
        if (command.rfind("ATD", 0) == 0) {
            // The first dial is busy and later ones connect. The host's greeting follows CONNECT
            // in the same reply, so bytes read together with the result line must be passed on to
            // the session as data.
            return ++dials == 1 ? "\r\nBUSY\r\n" : "\r\nCONNECT 33600\r\nWelcome to the host\r\n";
        }
        return "\r\nERROR\r\n";
    });
    UseModem(modem);
    ASSERT_TRUE(session.Open(1, Numbers({{"Redial", "1"}, {"Redials", "2"}})));
    ASSERT_EQ(session.method->Connect(), 0) << session.LogText();
    // Waits for both the event and the text, since either may arrive first.
    ASSERT_TRUE(session.RunUntil([&] {
        return session.Logged("connected") && session.data.find("Welcome to the host") != std::string::npos;
    })) << session.LogText()
        << session.data;
    EXPECT_TRUE(session.Logged("connected"));
    EXPECT_EQ(modem.Dials(), (std::vector<std::string>{"ATDT5551234", "ATDT5551234"}));
    // The busy attempt ended as the session's own disconnection, and the redial began anew.
    const int busy_end = session.Find("disconnected 0");
    ASSERT_GE(busy_end, 0) << session.LogText();
    // The search starts at the busy attempt's end, so the begin-connect of the first dial can't
    // satisfy it.
    EXPECT_GT(session.Find("begin-connect", busy_end), busy_end) << session.LogText();
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << session.LogText();
    EXPECT_STREQ(session.method->GetDescriptionText(), "5551234");

    session.Send("logon\r");
    ASSERT_TRUE(modem.WaitFor([&] { return modem.Received() == "logon\r"; })) << modem.Received();

    ASSERT_EQ(session.method->Disconnect(), 0);
    // The busy attempt already logged one such end, so the user's disconnect makes two. The new
    // connection further down makes three.
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("disconnected 0") == 2; })) << session.LogText();
    // The busy attempt's hang-up may pass unseen: the line opens the device again at once.
    EXPECT_TRUE(modem.WaitFor([&] { return modem.HangUps() >= 1 && !modem.Online(); }));
    EXPECT_EQ(session.method->GetState(), kCommDisconnected);

    // A new connection works, and the user's own hang-up is no disconnection by the host.
    ASSERT_EQ(session.method->Connect(), 0);
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("connected") == 2; })) << session.LogText();
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Count("disconnected 0") == 3; })) << session.LogText();
    EXPECT_FALSE(session.Logged("disconnected 11")) << session.LogText();
}

TEST_F(ModemMethod, NoCarrierIsADisconnectionByTheHost) {
    // Whatever is not ATZ gets CONNECT, so the first dial succeeds.
    ScriptedModem modem([](const std::string& command) -> std::string {
        return command == "ATZ" ? "\r\nOK\r\n" : "\r\nCONNECT\r\n";
    });
    UseModem(modem);
    ASSERT_TRUE(session.Open(1, Numbers()));
    session.method->Connect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    // The text and NO CARRIER arrive together. The text must still reach the session, and the loss
    // of the carrier must count as the host's end, reason 11, without a communication error.
    modem.SendToMethod("last words\r\nNO CARRIER\r\n");
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 11"); })) << session.LogText();
    EXPECT_NE(session.data.find("last words"), std::string::npos);
    EXPECT_EQ(session.FindPrefix("commerror"), -1) << session.LogText();
    EXPECT_TRUE(modem.WaitFor([&] { return modem.HangUps() == 1; }));
}

TEST_F(ModemMethod, FailedAttemptsEndWithTheMethodsOwnErrorAndNeverAsTheHosts) {
    ScriptedModem modem([](const std::string& command) -> std::string {
        if (command == "ATZ") return "\r\nOK\r\n";
        // The reply depends on the number: the main one is busy and the alternative does not
        // answer, so both kinds of failure occur in one run.
        return command.find("5551234") != std::string::npos ? "\r\nBUSY\r\n" : "\r\nNO ANSWER\r\n";
    });
    UseModem(modem);
    // One redial means two rounds through the list. With two numbers that makes four dials, main
    // and alternative in turn, and as many begin-connect entries in the log.
    ASSERT_TRUE(session.Open(1, Numbers({{"AltNumber1", "5559876"}, {"Redial", "1"}, {"Redials", "1"}})));
    EXPECT_EQ(session.method->Connect(), kCommErrorShownByMethod);
    EXPECT_EQ(modem.Dials(),
              (std::vector<std::string>{"ATDT5551234", "ATDT5559876", "ATDT5551234", "ATDT5559876"}));
    // Connect has already returned its error; the loop runs briefly so that the events it posted
    // are in the log before they are checked.
    session.RunFor(50ms);
    EXPECT_TRUE(session.Logged("commerror 3 15")) << session.LogText();
    EXPECT_EQ(session.method->GetState(), kCommDisconnected);
    EXPECT_EQ(session.Count("begin-connect"), 4) << "every dial reports connecting\n" << session.LogText();
}

TEST_F(ModemMethod, WithoutAModemConnectingSaysSoOnceAndFails) {
    // UseModem is not called, so no device is listed. Two numbers with two redials could mean six
    // attempts, yet the missing modem must end the whole connect with one message.
    ASSERT_TRUE(session.Open(1, Numbers({{"AltNumber1", "5559876"}, {"Redial", "1"}, {"Redials", "2"}})));
    EXPECT_EQ(session.method->Connect(), kCommErrorShownByMethod);
    ASSERT_EQ(boxes.size(), 1u) << "not once for every number and attempt";
    EXPECT_NE(boxes[0].find("no devices configured"), std::string::npos) << boxes[0];
    session.RunFor(20ms);
    EXPECT_EQ(session.method->GetState(), kCommDisconnected);
}

TEST_F(ModemMethod, IdleConnectionUsesNoCpuAndHoldKeepsDataInTheDevice) {
    ScriptedModem modem([](const std::string& command) -> std::string {
        return command == "ATZ" ? "\r\nOK\r\n" : "\r\nCONNECT 9600\r\n";
    });
    UseModem(modem);
    ASSERT_TRUE(session.Open(1, Numbers()));
    session.method->Connect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("connected"); })) << session.LogText();
    // The hold is set before the modem sends, otherwise the text might be delivered first. The
    // processor measurement is thus taken with unread data waiting, where a reader that kept
    // waking for it would show up.
    session.method->SetHold(true);
    modem.SendToMethod("held");
    EXPECT_LT(comm::testing::IdleCpuPerMille(), 20) << "an idle link's threads block";
    // Gives wrongly delivered data time to arrive; without it the empty check could pass too
    // early. Releasing the hold must then bring the same text, so it was kept and not dropped.
    session.RunFor(50ms);
    EXPECT_EQ(session.data, "");
    session.method->SetHold(false);
    ASSERT_TRUE(session.RunUntil([&] { return session.data == "held"; })) << session.data;
    session.method->Disconnect();
    ASSERT_TRUE(session.RunUntil([&] { return session.Logged("disconnected 0"); }));
}

TEST_F(ModemMethod, SettingsRoundTripAndABadDeviceConfigurationIsIgnored) {
    ASSERT_TRUE(session.Open(1));
    // DeviceConfig has 8 hex digits, which is 4 bytes, while DeviceConfigLength says 3, so the
    // pair must be dropped. The other settings in the same file still have to load.
    const auto in = session.WriteFile({{"PhoneNumber", "5551234"},
                                       {"AltNumber2", "777"},
                                       {"Country Code", "Germany (49)"},
                                       {"AreaCode", "30"},
                                       {"Redial", "1"},
                                       {"Redials", "35"},
                                       {"AutoConnect", "0"},
                                       {"DeviceConfigLength", "3"},
                                       {"DeviceConfig", "01ABFF00"}});
    ASSERT_TRUE(session.Exchange(in, false));
    EXPECT_EQ(session.method->GetAutoConnect(), 0);
    const auto out = std::filesystem::path(home.Path()) / "out.vlw";
    ASSERT_TRUE(session.Exchange(out, true));
    const auto text = files::ReadFile(out).value_or("");
    // Besides the loaded values the list holds what the input left out: AltNumber1 is written
    // empty and UseCountryCode with its default of 1. The line ends in the search texts keep a
    // longer value from matching.
    for (const char* line : {"PhoneNumber=5551234\r\n", "AltNumber1=\r\n", "AltNumber2=777\r\n",
                             "Country Code=Germany (49)\r\n", "AreaCode=30\r\n", "Redials=35\r\n",
                             "AutoConnect=0\r\n", "UseCountryCode=1\r\n", "[Xfer-Text]\r\n"}) {
        EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;
    }
    EXPECT_EQ(text.find("DeviceConfig"), std::string::npos)
        << "a length that disagrees with the text is dropped";

    // Here the two agree: 38 hex digits are 19 bytes, so the configuration is kept and written
    // back unchanged.
    const auto good = session.WriteFile(
        {{"DeviceConfigLength", "19"}, {"DeviceConfig", "73706565643D313230303B696E69743D41545A"}});
    ASSERT_TRUE(session.Exchange(good, false));
    ASSERT_TRUE(session.Exchange(out, true));
    EXPECT_NE(
        files::ReadFile(out).value_or("").find("DeviceConfig=73706565643D313230303B696E69743D41545A\r\n"),
        std::string::npos);
}

TEST_F(ModemMethod, LineSettingsEventsStoreOnlyValuesInRange) {
    ASSERT_TRUE(session.Open(1));
    CommXferConfig record{};
    // The event carries the record's address as an integer, and the handler fills the record
    // before Fire returns, so a local is enough.
    ASSERT_EQ(session.Fire("CommGetXferConfig", reinterpret_cast<std::intptr_t>(&record)), 0);
    EXPECT_EQ(record.values[1], 8);
    EXPECT_EQ(record.values[5], 9600);
    // Values are judged one by one: the 2 at index 0 and the 1 at index 3 are stored, while the 9
    // at index 1 and the 300 at index 5 leave 8 and 9600 in place. One refused value does not
    // reject the rest.
    CommXferConfig change{{2, 9, 5, 1, 1, 300, 0}};
    EXPECT_EQ(session.Fire("CommSetXferConfig", reinterpret_cast<std::intptr_t>(&change)), 1);
    ASSERT_EQ(session.Fire("CommGetXferConfig", reinterpret_cast<std::intptr_t>(&record)), 0);
    EXPECT_EQ(record.values[0], 2);
    EXPECT_EQ(record.values[1], 8) << "nine data bits are refused";
    EXPECT_EQ(record.values[3], 1);
    EXPECT_EQ(record.values[5], 9600) << "the speed is reported, never set";
    // A null record must be answered without being read; the result is the same 1 that a real
    // change gets, so it doesn't tell the two apart.
    EXPECT_EQ(session.Fire("CommSetXferConfig", 0), 1);
    EXPECT_EQ(session.Fire("CommSendBreak"), 1) << "no break without a call";
}

TEST_F(ModemMethod, ScriptsReachEveryModemMember) {
    ASSERT_TRUE(session.Open(1));
    for (const char* name : {"ModemCountryCode", "ModemAreaCode", "ModemPhoneNumber", "ModemAlt1Number",
                             "ModemAlt2Number", "ModemAlt3Number"}) {
        // The value is built from the member's own name, so a getter that returned another
        // member's text would be noticed.
        ASSERT_EQ(session.Put(name, std::string(name) + "!"), S_OK) << name;
        EXPECT_EQ(session.Get(name).ToString(), std::string(name) + "!");
    }
    ASSERT_EQ(session.Put("ModemUseCodes", false), S_OK);
    EXPECT_FALSE(session.Get("ModemUseCodes").ToBool());
    const int count = session.Get("ModemTotalCountryCodes").ToInt();
    EXPECT_GT(count, 40);
    EXPECT_NE(session.Put("ModemTotalCountryCodes", 3), S_OK) << "read-only";
    Variant entry;
    // The list counts from 1, so index 1 is its first entry and count + 1 the first index past the
    // end. That call still succeeds, and it must empty the variant, which holds the text from the
    // call before.
    ASSERT_EQ(session.Invoke("ModemGetCountryCodeString", DispatchKind::Method, {1}, &entry), S_OK);
    EXPECT_EQ(entry.ToString(), "United States of America (1)");
    ASSERT_EQ(session.Invoke("ModemGetCountryCodeString", DispatchKind::Method, {count + 1}, &entry), S_OK);
    EXPECT_TRUE(entry.IsEmpty()) << "no string outside the list";
    EXPECT_FALSE(session.Get("Connected").ToBool());
}

}  // namespace
}  // namespace keswin::modem

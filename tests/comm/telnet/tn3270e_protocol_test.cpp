// The TN3270E negotiation against exchanges written from RFC 2355, fed in every way
// of cutting them.

#include <gtest/gtest.h>

#include "comm/telnet/engine/tn3270e_reject_reason.h"
#include "engine_harness.h"

namespace keswin::telnet {
namespace {

using testing::AllCuts;
using testing::B;
using testing::T;
using testing::operator+;
using testing::Bytes;
using testing::FeedInPieces;
using testing::Recorder;

// Sent to the host as IBM-3278-2-E and reported in the events as "termtype 29".
constexpr int k3278Model2E = 29;

// Host side of a TN3270E start, piece by piece.
const Bytes kDoTn3270e = {255, 253, 40};
// In all these messages 255 250 opens a subnegotiation, 40 is the TN3270E option and 255 240
// closes it.
const Bytes kSendDeviceType = {255, 250, 40, 8, 2, 255, 240};
// The host asks for functions 2 and 4. The five digits of a state event stand for functions 0 to 4
// in order, so this agreement shows as 00101.
const Bytes kFunctionsRequest24 = {255, 250, 40, 3, 7, 2, 4, 255, 240};
// An empty lu leaves out the 1 and the name after it. Neither text is escaped, so a 255 in one of
// them would have to be doubled by the caller.
Bytes DeviceTypeIs(std::string_view device, std::string_view lu) {
    Bytes bytes = B({255, 250, 40, 2, 4}) + T(device);
    if (!lu.empty()) bytes = bytes + B({1}) + T(lu);
    return bytes + B({255, 240});
}
// A BIND-less 3270-DATA record: header (data type 0, request flag 0, response flag 0,
// sequence 0 0), then an Erase/Write and one character, then IAC EOR.
const Bytes kRecord = {0, 0, 0, 0, 0, 0xf5, 0xc3, 0xc1, 255, 239};

// An engine with its recorder. The engine keeps pointers to the recorder, so the recorder is
// declared first and outlives it, and a run must stay where it was built.
struct Tn3270eRun {
    Recorder recorder;
    std::unique_ptr<CTn3270eProtocol> engine;

    explicit Tn3270eRun(bool attempt, std::string lu = {}) {
        // The owner's answers are set before the engine exists, so none of its questions can meet
        // the defaults.
        recorder.attempt_3270e = attempt;
        recorder.lu_name = std::move(lu);
        engine =
            std::make_unique<CTn3270eProtocol>(recorder.Writer(), &recorder, true, k3278Model2E, &recorder);
        // Notices from the construction are dropped, so the expected lists start with the host's
        // first message.
        recorder.events.clear();
    }
};

TEST(Tn3270eProtocol, NegotiatesDeviceTypeWithLuNameAndFunctionsHoweverCut) {
    const Bytes host =
        kDoTn3270e + kSendDeviceType + DeviceTypeIs("IBM-3278-2-E", "LU0001") + kFunctionsRequest24 + kRecord;
    // The replies in order: WILL, the device request with the LU name, a request for all five
    // functions 0 to 4, and then IS with 2 and 4, which accepts the host's shorter list.
    const Bytes expected_sent = B({255, 251, 40}) + B({255, 250, 40, 2, 7}) + T("IBM-3278-2-E") + B({1}) +
                                T("LU0001") + B({255, 240}) +
                                B({255, 250, 40, 3, 7, 0, 1, 2, 3, 4, 255, 240}) +
                                B({255, 250, 40, 3, 4, 2, 4, 255, 240});
    // The engine passes record bytes on with ff ef still at the end; cutting at it is left to
    // whoever takes the data.
    const std::vector<std::string> expected_events = {"state 1 00000", "device LU0001", "state 1 00101",
                                                      "data 00 00 00 00 00 f5 c3 c1 ff ef"};
    for (const auto& cuts : AllCuts(host.size())) {
        // Each cutting gets a new engine, because negotiation state left from the last one would
        // change the replies.
        Tn3270eRun run(true, "LU0001");
        FeedInPieces(*run.engine, run.recorder, host, cuts);
        // ASSERT ends the test at the first cutting that fails, where EXPECT would repeat the same
        // failure for the others.
        ASSERT_EQ(Recorder::Hex(run.recorder.sent), Recorder::Hex(expected_sent)) << cuts.size() << " cuts";
        ASSERT_EQ(run.recorder.events, expected_events) << cuts.size() << " cuts";
        ASSERT_TRUE(run.engine->EndOfRecordActive());
    }
}

// What the host granted outlives ResetNegotiation: the first start asks for 0 1 2 3 4 and settles
// on 2 4, and the second asks for 2 4 at once.
TEST(Tn3270eProtocol, NextConnectionRequestsOnlyWhatTheHostAccepted) {
    Tn3270eRun run(true);
    run.engine->ProcessInput(
        kDoTn3270e + kSendDeviceType + DeviceTypeIs("IBM-3278-2-E", "") + kFunctionsRequest24,
        run.recorder.out);
    EXPECT_EQ(run.engine->NegotiationState(), CTn3270eProtocol::Negotiation::HaveFunctions);

    run.engine->ResetNegotiation();
    // After the reset the engine reports state 2, the one used for plain records, until the host
    // offers TN3270E again.
    EXPECT_EQ(run.engine->Tn3270eState(), 2);
    // The replies of the first connection are removed so that the comparison covers the second
    // alone.
    run.recorder.sent.clear();
    run.engine->ProcessInput(kDoTn3270e + kSendDeviceType + DeviceTypeIs("IBM-3278-2-E", ""),
                             run.recorder.out);
    EXPECT_EQ(Recorder::Hex(run.recorder.sent),
              Recorder::Hex(B({255, 251, 40}) + B({255, 250, 40, 2, 7}) + T("IBM-3278-2-E") + B({255, 240}) +
                            B({255, 250, 40, 3, 7, 2, 4, 255, 240})));
    // The host confirms with IS: nothing more is sent and the agreement stands.
    run.recorder.sent.clear();
    run.engine->ProcessInput(B({255, 250, 40, 3, 4, 2, 4, 255, 240}) + kRecord, run.recorder.out);
    // Flush comes before the events are read, so that the record still in out is there as a data
    // event.
    run.recorder.Flush();
    EXPECT_TRUE(run.recorder.sent.empty());
    EXPECT_EQ(run.recorder.events.back(), "data 00 00 00 00 00 f5 c3 c1 ff ef");
    // The same agreement as "state 1 00101": state 1 with responses and sysreq set.
    EXPECT_EQ(run.engine->StateBlock(), (Tn3270eStateBlock{1, 0, 0, 1, 0, 1}));
}

// The refusal is the only reply. The device type request that follows it is neither answered nor
// passed on as data, and the record arrives without a header.
TEST(Tn3270eProtocol, WithoutAttemptTheHostGetsWontAndPlainFraming) {
    Tn3270eRun run(false);
    run.engine->ProcessInput(kDoTn3270e + kSendDeviceType + B({0xf5, 255, 239}), run.recorder.out);
    run.recorder.Flush();
    EXPECT_EQ(run.recorder.sent, B({255, 252, 40}));
    EXPECT_EQ(run.recorder.events, (std::vector<std::string>{"state 2 00000", "data f5 ff ef"}));
}

// The client gives up TN3270E with WONT and then answers the ordinary terminal type question on
// the same connection. State 2 is reported before the first plain record, so its reader knows that
// no header is coming.
TEST(Tn3270eProtocol, RejectReportsItsReasonAndPlainRecordsFollow) {
    struct Row {
        Bytes reject;
        int reason;
        std::string message;
    };
    // In the first and third rows 5 introduces the reason code. The second row ends right after
    // the 6, and a reject without a reason is reported as -1.
    const std::vector<Row> rows = {
        {B({255, 250, 40, 2, 6, 5, 1, 255, 240}), 1,
         "The connection to the TN3270 host failed for the following reason: host.example already in use."},
        {B({255, 250, 40, 2, 6, 255, 240}), -1,
         "The connection to the TN3270 host failed for the following reason: An unknown connection error "
         "occurred."},
        {B({255, 250, 40, 2, 6, 5, 3, 255, 240}), 3,
         "The connection to the TN3270 host failed for the following reason: host.example is an unknown "
         "device "
         "name for the server."},
    };
    for (const auto& row : rows) {
        const Bytes host = kDoTn3270e + kSendDeviceType + row.reject + B({255, 253, 24}) +
                           B({255, 250, 24, 1, 255, 240}) + B({0xf5, 0xc1, 255, 239});
        for (const auto& cuts : AllCuts(host.size())) {
            Tn3270eRun run(true);
            FeedInPieces(*run.engine, run.recorder, host, cuts);
            const Bytes expected_sent = B({255, 251, 40}) + B({255, 250, 40, 2, 7}) + T("IBM-3278-2-E") +
                                        B({255, 240}) + B({255, 252, 40}) + B({255, 251, 24}) +
                                        B({255, 250, 24, 0}) + T("IBM-3278-2-E") + B({255, 240});
            ASSERT_EQ(Recorder::Hex(run.recorder.sent), Recorder::Hex(expected_sent));
            ASSERT_EQ(run.recorder.events,
                      (std::vector<std::string>{"state 1 00000", "reject " + std::to_string(row.reason),
                                                "termtype 29", "state 2 00000", "data f5 c1 ff ef"}));
        }
        // The message does not depend on the cutting, so it is checked once per row. With no LU
        // name the text names the host instead, as in "host.example already in use".
        EXPECT_EQ(Tn3270eRejectReason::FormatMessage(row.reason, "", "host.example"), row.message);
    }
    // With an LU name given, that name goes into the text and the host's does not.
    EXPECT_EQ(Tn3270eRejectReason::FormatMessage(0, "LUX", "host.example"),
              "The connection to the TN3270 host failed for the following reason: LUX is a terminal not a "
              "printer.");
    EXPECT_EQ(Tn3270eRejectReason::StringId(9), 563);
}

// The host takes its offer back after the client agreed. The client confirms with WONT, moves from
// state 1 to 2, and reads the next record without a header.
TEST(Tn3270eProtocol, DontTn3270eFallsBackToPlainRecords) {
    Tn3270eRun run(true);
    run.engine->ProcessInput(kDoTn3270e + B({255, 254, 40}) + B({0xf5, 255, 239}), run.recorder.out);
    run.recorder.Flush();
    EXPECT_EQ(run.recorder.sent, B({255, 251, 40, 255, 252, 40}));
    EXPECT_EQ(run.recorder.events,
              (std::vector<std::string>{"state 1 00000", "state 2 00000", "data f5 ff ef"}));
}

// The keys change their codes with the state. Before TN3270E, SendSysReq sends 255 244 and
// SendBreak(true) sends 255 243. Afterwards SendBreak sends 255 244 for either argument and
// SendSysReq sends 255 245.
TEST(Tn3270eProtocol, AttentionAndSystemRequest) {
    Tn3270eRun run(true);
    EXPECT_EQ(run.engine->SendSysReq(), 0);
    EXPECT_EQ(run.engine->SendBreak(true), 0);
    EXPECT_EQ(run.recorder.sent, B({255, 244, 255, 243})) << "before TN3270E: plain interrupt and break";

    // The host's DO alone is enough for the change; no device type or function has been agreed at
    // this point.
    run.engine->ProcessInput(kDoTn3270e, run.recorder.out);
    run.recorder.sent.clear();
    EXPECT_EQ(run.engine->SendBreak(true), 0);
    EXPECT_EQ(run.engine->SendBreak(false), 0);
    EXPECT_EQ(run.engine->SendSysReq(), 0);
    EXPECT_EQ(run.recorder.sent, B({255, 244, 255, 244, 255, 245}));

    // The writer's error code comes back from the call unchanged, where 0 means success.
    run.recorder.fail_writes_with = 10054;
    EXPECT_EQ(run.engine->SendSysReq(), 10054);
}

TEST(Tn3270eProtocol, HostNamesAreBoundedAndLuNamesEscaped) {
    Tn3270eRun run(true, "LU\xff");
    // Far above the limit of 64, so the notice must hold exactly the first 64 characters.
    const std::string long_device(500, 'D');
    run.engine->ProcessInput(kDoTn3270e + kSendDeviceType + DeviceTypeIs("IBM-3278-2-E", long_device),
                             run.recorder.out);
    // at throws if the second event is absent, so a missing notice fails the test instead of
    // reading past the end.
    EXPECT_EQ(run.recorder.events.at(1), "device " + std::string(64, 'D'));
    const Bytes request =
        B({255, 250, 40, 2, 7}) + T("IBM-3278-2-E") + B({1}) + T("LU") + B({255, 255, 255, 240});
    // The request is searched for because other replies stand around it in sent. The ff of the LU
    // name goes out as 255 255, which keeps the 255 240 after it readable as the end.
    EXPECT_NE(std::search(run.recorder.sent.begin(), run.recorder.sent.end(), request.begin(), request.end()),
              run.recorder.sent.end());
}

TEST(Tn3270eProtocol, MessagesOutOfTurnAreIgnored) {
    Tn3270eRun run(true);
    // FUNCTIONS before the device type, DEVICE-TYPE IS after the functions, and a
    // one-byte subnegotiation change nothing.
    run.engine->ProcessInput(kDoTn3270e + kFunctionsRequest24 + B({255, 250, 40, 2, 255, 240}),
                             run.recorder.out);
    // Only the WILL for the host's DO goes out. The early FUNCTIONS request gets no IS, and the
    // engine still waits for the device type.
    EXPECT_EQ(run.recorder.sent, B({255, 251, 40}));
    EXPECT_EQ(run.engine->NegotiationState(), CTn3270eProtocol::Negotiation::NeedDeviceType);
}

}  // namespace
}  // namespace keswin::telnet

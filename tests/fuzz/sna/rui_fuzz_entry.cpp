/*
 * Plays both the client library and the clock for a CRuiSnaWnd, with the input as the script of
 * what happens. The window calls Verb, which completes writes and control verbs at once but holds
 * a read until the main loop answers it from the input or queues an outgoing record first. Records
 * for the session come back through Owner, which checks their header. Verb finds the running
 * client through one global pointer, so runs must not overlap.
 */
#include "sna/rui_fuzz_entry.h"

#include <algorithm>
#include <array>
#include <vector>

#include "comm/snarui/rui_sna_wnd.h"
#include "platform/clock.h"
#include "platform/message_loop.h"
#include "support/seed_corpus.h"
#include "utility/hose_packets.h"

namespace keswin::fuzzing {
namespace {

using namespace keswin::rui;

constexpr std::array<std::uint8_t, 10> kMessageTypes = {kLuData, kResponse, kSscpData, kBind,   kUnbind,
                                                        kSdt,    kRqr,      kBid,      kSignal, 0x55};

/// The input, read from the front; nothing past its end.
struct Input {
    const std::uint8_t* data = nullptr;
    std::size_t size = 0;
    std::size_t at = 0;
    bool AtEnd() const { return at >= size; }
    // Gives 0 once the input is used up, so an event cut short by the end is completed with zeros.
    std::uint8_t Byte() { return at < size ? data[at++] : 0; }
};

/// The simulated client library: one session at a time, reads held until the loop answers them.
struct Client {
    Input input;
    LuaVerb* pending_read = nullptr;
    RuiCompletion done = nullptr;
    void* context = nullptr;
    std::size_t written = 0;
};
// Set for the length of one FuzzRuiSession call; the context that Verb receives is the window's
// own and goes back to it unread.
Client* g_client = nullptr;

void Verb(LuaVerb* verb, RuiCompletion done, void* context) {
    Check(verb->verb_code == kVerbRui && verb->verb_length == kVerbLength);
    switch (verb->opcode) {
        case kRuiRead:
            // The session may have only one read outstanding; a second would overwrite the held
            // one.
            Check(g_client->pending_read == nullptr);
            Check(verb->data != nullptr && verb->max_length > 0);
            g_client->pending_read = verb;
            g_client->done = done;
            g_client->context = context;
            // Leaves without calling done: AnswerRead completes this verb later.
            return;
        case kRuiWrite:
            // Every byte the method hands over must be readable.
            for (std::size_t i = 0; i < verb->data_length; ++i) g_client->written += verb->data[i];
            verb->primary_rc = kRcOk;
            break;
        case kRuiInit:
            verb->primary_rc = kRcOk;
            verb->session_id = 1;
            break;
        default:
            verb->primary_rc = kRcOk;
            break;
    }
    // Every verb but a read completes here, before the call returns to the window.
    done(context, verb);
}

std::uint32_t LastStatus(std::uint32_t, RuiStatusNotice, void*) {
    return kStatusActive;
}

class Owner final : public CRuiOwner {
public:
    explicit Owner(std::vector<std::vector<std::uint8_t>>* records) : records_(records) {}
    void RuiStateChange(int, int) override {}
    void RuiHostRecord(const std::vector<std::uint8_t>& record) override {
        Check(record.size() >= 11);
        // The first two bytes give the data length, low byte first, without the 11-byte header: a
        // 27-byte record starts with 16, 0.
        Check(static_cast<std::size_t>(record[0] | record[1] << 8) == record.size() - 11);
        if (records_) records_->push_back(record);
    }
    void RuiFirstInit() override {}
    bool RuiClosedByHost() override { return true; }

private:
    std::vector<std::vector<std::uint8_t>>* records_;
};

/// Answers the held read with the next event of the input.
void AnswerRead(Client& client) {
    Input& in = client.input;
    LuaVerb* verb = client.pending_read;
    // Cleared before done is called, because the completion may issue the next read at once and
    // Verb insists that none is held.
    client.pending_read = nullptr;
    const std::uint8_t rc = in.Byte();
    // The low three bits choose the outcome, 0 to 4 being success. The higher bits are used again
    // below: 0xC7 is a session failure with 0x3108, 0x07 a cancelled read with 0x80000000.
    switch (rc & 7) {
        case 5:
            verb->primary_rc = kRcUnsuccessful;
            verb->secondary_rc = 0x03000000;  // truncated: the data still counts
            break;
        case 6:
            verb->primary_rc = kRcUnsuccessful;
            verb->secondary_rc = 0x11000000;  // no data
            break;
        case 7:
            verb->primary_rc = (rc & 0x80) ? kRcSessionFailure : kRcCancelled;
            verb->secondary_rc = (rc & 0x40) ? 0x3108 : 0x80000000;
            break;
        default:
            verb->primary_rc = kRcOk;
            break;
    }
    // Any byte maps to a listed type: 13 % 10 = 3 gives kBind.
    verb->message_type = kMessageTypes[in.Byte() % kMessageTypes.size()];
    for (auto& b : verb->rh) b = in.Byte();
    verb->th[4] = in.Byte();
    verb->th[5] = in.Byte();
    std::size_t length = in.Byte();
    // The high bit announces a second byte: 0x81, 0x2C gives 1 * 256 + 44 = 300.
    if (length & 0x80) length = (length & 0x7F) << 8 | in.Byte();
    // The smallest of the three keeps the copy inside both the read buffer and the rest of the
    // input.
    const std::size_t copied =
        std::min({length, static_cast<std::size_t>(verb->max_length), in.size - in.at});
    std::copy_n(in.data + in.at, copied, verb->data);
    in.at += copied;
    // A client that claims more than it put is held to the buffer by the method.
    verb->data_length = static_cast<std::uint16_t>((rc & 0x08) ? length : copied);
    client.done(client.context, verb);
}

/// A record of the session's own (header and data) for the send list, in packets.
void EnqueueRecord(Client& client, CRuiSnaWnd& wnd) {
    Input& in = client.input;
    // The length is the 11-byte header plus 0 to 63 blocks of 8: a byte of 3 gives 35, and the
    // longest record is 515.
    const std::size_t length = 11 + in.Byte() % 64 * 8;
    std::vector<std::uint8_t> record(length, 0);
    record[2] = in.Byte() % 4 == 0 ? 2 : 0;  // 2: a response the session gives
    for (std::size_t i = 3; i < 11; ++i) record[i] = in.Byte();
    for (std::size_t at = 0; at < length;) {
        HosePacket* packet = AllocHosePacket();
        // A 515-byte record becomes five packets of 100 and one of 15; only the last has
        // end_of_record set.
        const std::size_t n = std::min<std::size_t>(length - at, 100);
        std::copy_n(record.data() + at, n, packet->data);
        packet->length = static_cast<std::int32_t>(n);
        at += n;
        packet->end_of_record = at == length;
        wnd.Enqueue(packet);
    }
}

}  // namespace

void FuzzRuiSession(const std::uint8_t* data, std::size_t size,
                    std::vector<std::vector<std::uint8_t>>* records) {
    // Static, so clock and loop carry over between runs, and time only moves forward.
    static ManualClock clock;
    static MessageLoop loop;
    Clock::Install(&clock);
    Client client;
    client.input = Input{data, size, 0};
    // Must be set before the window starts, since Verb uses it without a null test.
    g_client = &client;
    Owner owner(records);
    {
        CRuiSnaWnd wnd(&owner, &Verb, &LastStatus);
        wnd.Start("LU01", false);
        int idle = 0;
        // Ends after 50 idle steps in a row, one second of simulated time, or at 20000 steps in
        // any case.
        for (int step = 0; step < 20000 && idle < 50; ++step) {
            clock.Advance(std::chrono::milliseconds(20));
            const bool worked = loop.ProcessPending();
            if (client.pending_read && !client.input.AtEnd()) {
                // The byte is only peeked at here. 0xEE is consumed as a marker and the read stays
                // held; any other value is left for AnswerRead as its return code, which can
                // therefore never be 0xEE.
                if (client.input.data[client.input.at] == 0xEE) {
                    ++client.input.at;
                    EnqueueRecord(client, wnd);
                } else {
                    AnswerRead(client);
                }
                idle = 0;
            } else {
                idle = worked ? 0 : idle + 1;
            }
        }
        wnd.Stop();
        // Gives the stopped window 400 ms of simulated time for its timers and messages; held
        // reads are no longer answered.
        for (int step = 0; step < 20; ++step) {
            clock.Advance(std::chrono::milliseconds(20));
            loop.ProcessPending();
        }
    }
    loop.ProcessPending();  // messages for the window that is gone are dropped
    // Reset only after the window is destroyed and the loop drained, as either may still reach the
    // client or the clock.
    g_client = nullptr;
    Clock::Install(nullptr);
}

}  // namespace keswin::fuzzing

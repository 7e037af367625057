/*
 * Received bytes enter at OnReceive, pass through the engine into out_, and Flush cuts them into
 * records. Notices and finished records change log and records through signal, which wakes a
 * waiting test and guards the copies that Log and Records hand out. Call Open first, then one of
 * the waits, then read the results. out_, partial_ and after_iac_ belong to the receiving side
 * alone and are touched without the lock.
 */
#pragma once

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "comm/socket/loopback_peer.h"
#include "comm/socket/socket_wnd.h"
#include "comm/telnet/engine/telnet_protocol.h"
#include "comm/telnet/engine/tn3270e_protocol.h"

namespace keswin::telnet::testing {

/// A Telnet connection as the Telnet method will make it, without the session around
/// it: a socket whose received bytes go through the engine, cut into records at IAC EOR
/// (IAC IAC made one 255), with the engine's notices logged in stream order.
class TelnetTestConnection : public comm::CSocketWnd, public CTelnetClient, public CTn3270eOwner {
public:
    TelnetTestConnection(int terminal_type, bool attempt_3270e, std::string lu_name)
        : attempt_3270e_(attempt_3270e), lu_name_(std::move(lu_name)) {
        engine = std::make_unique<CTn3270eProtocol>(
            [this](std::span<const std::uint8_t> bytes, bool end_of_record) {
                return SendAll(bytes, !end_of_record);
            },
            this, true, terminal_type, this);
    }
    // Shutdown runs here because the overrides and members of this class are gone by the time the
    // base destructor runs.
    ~TelnetTestConnection() override { Shutdown(); }

    int Open(int port) {
        engine->ResetNegotiation();
        return Connect("127.0.0.1", std::to_string(port).c_str());
    }

    std::unique_ptr<CTn3270eProtocol> engine;
    comm::testing::Signal signal;
    std::vector<std::string> log;                    // notices and "record N" in order
    std::vector<std::vector<std::uint8_t>> records;  // whole records, IAC EOR removed
    bool closed = false;
    int connect_error = -1;
    // Atomic because tests read it directly, without taking the signal's mutex.
    std::atomic<int> receive_passes = 0;

    // A close ends the wait too, so the count is checked again: a host that closes before sending
    // anything gives false, while one that closes after enough records still gives true.
    bool WaitForRecords(std::size_t count) {
        return signal.WaitFor([&] { return records.size() >= count || closed; }) && records.size() >= count;
    }
    bool WaitForClose() {
        return signal.WaitFor([&] { return closed; });
    }
    std::vector<std::string> Log() {
        std::lock_guard lock(signal.Mutex());
        return log;
    }
    /// A copy of the records so far: the receive thread may be adding to them.
    std::vector<std::vector<std::uint8_t>> Records() {
        std::lock_guard lock(signal.Mutex());
        return records;
    }

    bool Attempt3270E() const override { return attempt_3270e_; }
    std::string LuName() const override { return lu_name_; }
    std::string HostName() const override { return "127.0.0.1"; }

protected:
    long OnConnect(int error) override {
        if (error == 0) SetNoDelay(true);
        signal.Change([&] { connect_error = error; });
        return comm::kFdRead;
    }
    int OnClosed(int, int) override {
        signal.Change([&] { closed = true; });
        return 0;
    }
    void OnReceive(int error) override {
        if (error != 0) return;
        std::uint8_t buffer[1024];
        const auto got = Receive(buffer);
        if (got.count == 0) return;
        // Counted before Flush can publish a record, so a test woken by that record already sees
        // this read in the total.
        ++receive_passes;
        engine->ProcessInput(std::span(buffer, got.count), out_);
        Flush();
    }

    void SetBinaryMode(int on) override { Note("binary " + std::to_string(on)); }
    void NotifyTermType(int type) override { Note("termtype " + std::to_string(type)); }
    void CommCallbackDeviceName(std::string_view name) override { Note("device " + std::string(name)); }
    // The five digits keep a fixed order, so an agreement on responses and sysreq alone in state 1
    // reads "state 1 00101".
    void CommCallbackState(const Tn3270eStateBlock& b) override {
        Note("state " + std::to_string(b.state) + " " + std::to_string(b.bind_image) +
             std::to_string(b.data_stream_ctl) + std::to_string(b.responses) +
             std::to_string(b.scs_ctl_codes) + std::to_string(b.sysreq));
    }
    void ShowRejectReason(int reason) override { Note("reject " + std::to_string(reason)); }

private:
    void Note(std::string text) {
        // Data the engine put out before this notice is cut first; otherwise a record would be
        // logged after a notice that followed it in the stream.
        Flush();
        signal.Change([&] { log.push_back(std::move(text)); });
    }
    // The session's record assembler, reduced to what the tests need.
    void Flush() {
        for (const std::uint8_t byte : out_) {
            // The flag and partial_ outlive the call, so a 255 that ends one read still pairs with
            // a 239 that starts the next.
            if (after_iac_) {
                after_iac_ = false;
                if (byte == 239) {
                    signal.Change([&] {
                        // The size is taken before the move on the next line empties partial_.
                        log.push_back("record " + std::to_string(partial_.size()));
                        records.push_back(std::move(partial_));
                    });
                    // A moved-from vector has no promised content, so it is emptied before the
                    // next record starts.
                    partial_.clear();
                    continue;
                }
                partial_.push_back(byte);  // IAC IAC
                continue;
            }
            if (byte == 255) {
                after_iac_ = true;
                continue;
            }
            partial_.push_back(byte);
        }
        out_.clear();
    }

    bool attempt_3270e_;
    std::string lu_name_;
    std::vector<std::uint8_t> out_;
    std::vector<std::uint8_t> partial_;
    bool after_iac_ = false;
};

}  // namespace keswin::telnet::testing

#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "comm/telnet/engine/telnet_client.h"

namespace keswin::telnet {

/// Writes bytes to the host: all of them, or an error number (0 = written). The flag
/// is true when the bytes end a record or are a command, false when more of the same
/// record follows, so that the connection can keep one record in one segment.
using TelnetWriter = std::function<int(std::span<const std::uint8_t> bytes, bool end_of_record)>;

/// The Telnet option engine between a connected socket and the user of the connection.
///
/// Received bytes go through ProcessInput, which removes the Telnet commands, answers
/// option requests, runs the TERMINAL-TYPE subnegotiation and appends the data to a
/// separate output buffer; bytes may arrive split anywhere. Outgoing records go through
/// Send, which doubles IAC and ends records with IAC EOR once the host agreed to it.
/// Plain mode serves line terminals; record mode (3270, 5250) keeps IAC IAC and IAC EOR
/// in the data for the session's record assembler.
///
/// The Telnet communication method owns one per session (the TN3270E form for 3270
/// sessions) and the FTP control connection one with no client. ProcessInput runs on
/// the socket's receive thread, Send on the sending thread, the rest on the owner's
/// thread; one lock keeps the state consistent between them.
class CTelnetProtocol {
public:
    CTelnetProtocol(TelnetWriter writer, CTelnetClient* client, bool binary_mode, int terminal_type);
    virtual ~CTelnetProtocol();
    CTelnetProtocol(const CTelnetProtocol&) = delete;
    CTelnetProtocol& operator=(const CTelnetProtocol&) = delete;

    /// Filters received bytes and appends the data that is kept to `out`. Returns the
    /// number of data bytes appended by this call. When processing is off the bytes
    /// pass unchanged.
    std::size_t ProcessInput(std::span<const std::uint8_t> data, std::vector<std::uint8_t>& out);

    /// IAC BRK when `send_break`, else IAC IP. Returns 0 when sent, else the write's error.
    virtual int SendBreak(bool send_break);
    /// The system request key: IAC IP here.
    virtual int SendSysReq();
    /// Refreshes the five function flags of the state block; nothing here.
    virtual void UpdateFunctionFlags();

    /// Sends one outgoing packet with IAC doubled and, when it ends a record and the
    /// host agreed to end-of-record, IAC EOR after it. Returns 0 or the write's error.
    int Send(std::span<const std::uint8_t> data, bool end_of_record);
    /// Sends bytes as they are. Returns 0 or the write's error.
    int SendRaw(std::span<const std::uint8_t> bytes);
    /// Sends IAC command option, unless the same pair went out more than five times in a row.
    void SendCommand(std::uint8_t command, std::uint8_t option);
    /// Stores the binary setting; in plain mode also asks the host for it (or out of it).
    void SetBinary(bool on);
    void SetTerminalType(int terminal_type);
    /// Called by the owner before every connect: the next connection starts afresh.
    void ResetNegotiation();
    /// Hands the TN3270E state block to the client now.
    void ReportTn3270eState();

    void SetEnabled(bool enabled);
    /// A name sent for TERMINAL-TYPE instead of the table's, when not empty.
    void SetTerminalTypeOverride(std::string name);

    bool RecordMode() const;
    bool BinaryMode() const;
    bool EndOfRecordActive() const;
    int TerminalType() const;
    int Tn3270eState() const;
    Tn3270eStateBlock StateBlock() const;

protected:
    /// Limits what a host can make the engine hold: the payload of one subnegotiation
    /// and a name read out of one.
    static constexpr std::size_t kMaxSubnegotiation = 1024;
    static constexpr std::size_t kMaxHostName = 64;

    /// A command byte that needs no option byte (everything but SB, WILL, WONT, DO, DONT).
    virtual void ProcessCommand(std::uint8_t command);
    virtual void OnWill(std::uint8_t option);
    virtual void OnDo(std::uint8_t option);
    virtual void OnDont(std::uint8_t option);
    virtual void OnWont(std::uint8_t option);
    /// A whole subnegotiation, IAC IAC already made one 255, IAC SE removed.
    virtual void ProcessSubnegotiation(std::uint8_t option, std::span<const std::uint8_t> payload);
    virtual void SendTerminalType(std::uint8_t code);

    /// Appends host data to the current output, reporting the state block first when due.
    void EmitData(std::span<const std::uint8_t> bytes);
    /// Appends a name with every 255 doubled, as a subnegotiation payload must carry it.
    static void AppendEscaped(std::vector<std::uint8_t>& to, std::string_view text);

    CTelnetClient* client_;
    mutable std::recursive_mutex mutex_;

    int tn3270e_state_ = 0;
    Tn3270eStateBlock flags_;  // the five function flags; its state member is unused
    bool report_pending_ = true;
    bool end_of_record_active_ = false;
    bool waiting_for_binary_ = false;
    bool binary_mode_;
    bool record_mode_ = false;
    int terminal_type_ = 4;

private:
    enum class ParseState { Data, AfterIac, Option, SubnegotiationOption, Subnegotiation, SubnegotiationIac };

    void Walk(std::span<const std::uint8_t> data);
    void HandleOption(std::uint8_t option);

    TelnetWriter writer_;
    ParseState parse_state_ = ParseState::Data;
    std::uint8_t command_ = 0;
    std::uint8_t subnegotiation_option_ = 0;
    std::vector<std::uint8_t> subnegotiation_;
    bool subnegotiation_overflow_ = false;
    bool enabled_ = true;
    int last_command_ = 0;
    int last_option_ = 0;
    int repeat_count_ = 0;
    int cycle_start_ = -1;
    int cycle_index_ = -1;
    std::string terminal_type_override_;
    std::vector<std::uint8_t>* out_ = nullptr;
    std::vector<std::uint8_t>* replies_ = nullptr;  // while the host's bytes are read
    std::size_t produced_ = 0;
};

}  // namespace keswin::telnet

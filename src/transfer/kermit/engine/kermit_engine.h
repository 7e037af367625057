#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/framework/engine_base/transfer_engine.h"
#include "transfer/kermit/engine/kermit_settings.h"

namespace keswin::kermit {

/// The protocol values that one Kermit transaction works with: what this side offers, what the
/// other side announced in its send-init, and what is in use.
struct KermitParameters {
    std::uint8_t mark = 1;
    int waitCount = 10;  ///< 2-second silences tolerated while waiting for a packet (0: wait on)
    int padCount = 0;
    std::uint8_t padChar = 0;
    std::uint8_t eol = 13;
    std::uint8_t ctlPrefix = '#';      ///< announced by this side, used to encode
    std::uint8_t peerCtlPrefix = '#';  ///< announced by the other side, used to decode
    std::uint8_t binPrefix = 'N';
    std::uint8_t peerBinPrefix = 'N';
    bool binQuoting = false;
    int repeatMode = 1;  ///< 0 off, 1 on, 255 take what the other side offers
    std::uint8_t peerRepeat = ' ';
    std::uint8_t repeatChar = '~';
    int maxLength = 1024;
    char checkWanted = '3';
    char checkType = '1';
    int headerLength = 4;
    bool stripPath = true;
};

/// The Kermit file-transfer protocol: packets framed by a mark and a terminator, printable
/// encoding of all data with control, 8th-bit and repeat prefixes, stop-and-wait acknowledgement,
/// normal and extended-length packets, block checks of type 1 to 3; sending a batch of files,
/// receiving files, asking a server for a file and sending it generic commands. The Kermit method
/// builds one engine per operation on its worker thread, over its link, monitor and file engine.
class CKermitEngine : public transfer::TransferEngine {
public:
    /// What `ReadPacket` answers besides a packet's type letter.
    static constexpr int kTimedOut = 'T';
    static constexpr int kBadPacket = 'Q';
    static constexpr int kAbortOutcome = 0;
    /// The protocol number that the engine puts into the status record.
    static constexpr int kProtocolNumber = 5;
    /// Sequence numbers count without limit; their remainder by this goes on the wire.
    static constexpr int kSequenceModulo = 64;

    CKermitEngine(transfer::ComLink& link, transfer::TransferMonitor& monitor, transfer::FileEngine& files);

    /// Sends the files in order (each under its own name without its folder, or all under
    /// `asName`). 0 on success, else the status code.
    int SendFiles(const KermitSettings& settings, const std::vector<std::filesystem::path>& files,
                  const std::string& asName);
    /// Receives files into the file engine's folder; the first one under `localName` when that is
    /// set and has no wildcard. With `remoteName` a server is first asked to send that file.
    int ReceiveFiles(const KermitSettings& settings, const std::filesystem::path& localName,
                     const std::string& remoteName);
    /// Sends a generic server command ("F" finish, "L" logout, "I" login with user, password and
    /// account in `text`). 0 when the server acknowledged it, else the status code.
    int ServerCommand(const KermitSettings& settings, char letter, std::string_view text);

    /// Text of the last error packet the other side sent.
    const std::string& HostMessage() const { return hostMessage_; }
    /// Files that crossed completely (a file that the sender discarded does not count).
    int FilesDone() const { return files_done_; }

    // The packet layer.

    /// Sets the engine up for a transaction from `settings`; `sending` chooses the prefixes and the
    /// repeat negotiation of a sender or a receiver.
    void Prepare(const KermitSettings& settings, bool sending);
    /// Sends one packet with the current sequence number; false after a failure (status -925).
    bool SendPacket(char type, std::span<const std::uint8_t> data, bool forceType1 = false);
    /// Reads one packet: its type letter, or kTimedOut, kBadPacket or kAbortOutcome.
    int ReadPacket();
    /// The data field of the last packet read.
    std::span<const std::uint8_t> LastData() const;
    /// The send-init data from the current values (8, 9 or 13 bytes).
    std::vector<std::uint8_t> BuildSendInit() const;
    /// Adopts the other side's send-init from `data`.
    void ParseSendInit(std::span<const std::uint8_t> data);
    /// Encodes file data into `out` up to the data room of a packet; 0 at the end of the file.
    /// A read error sets status -903.
    std::size_t EncodeData(std::vector<std::uint8_t>& out);
    /// Encodes text (names, commands) as file data is encoded, all of it.
    std::vector<std::uint8_t> EncodeText(std::string_view text) const;
    /// Decodes the data of the last packet into the open file; false after a write error (-904).
    bool DecodeData();
    /// Decodes received text (a name, a command, an error message) as file data is decoded.
    std::string ExpandName(std::span<const std::uint8_t> data) const;

    const KermitParameters& Parameters() const { return params_; }

private:
    int CheckTypeNumber(bool forceType1) const { return forceType1 ? 1 : params_.checkType - '0'; }
    std::size_t DataRoom() const;
    std::size_t EncodeBytes(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out,
                            std::size_t limit) const;
    void EncodeOne(std::uint8_t byte, std::vector<std::uint8_t>& out) const;
    void DecodeBytes(std::span<const std::uint8_t> in, std::vector<std::uint8_t>& out) const;

    bool SendAndWait(char type, std::span<const std::uint8_t> data, bool forceType1 = false);
    bool CountRetry();
    void SendError();
    bool SendAck();
    bool SendInitAck();
    bool SendNak();
    bool AnswerDuplicate(bool sendInit);
    void RemoteError();
    void ProtocolError();
    bool ReadAttributes(std::span<const std::uint8_t> data);
    int Finish();

    KermitParameters params_;
    std::vector<std::uint8_t> packet_;  ///< the last packet read, from its mark
    std::vector<std::uint8_t> out_;     ///< the packet being sent
    std::vector<std::uint8_t> file_buffer_;
    std::size_t file_pos_ = 0;
    std::size_t file_end_ = 0;
    bool file_eof_ = false;
    std::vector<std::uint8_t> decoded_;
    std::string asName_;
    std::filesystem::path localName_;
    std::string hostMessage_;
    int files_done_ = 0;
    bool discarded_ = false;
    bool error_sent_ = false;
};

}  // namespace keswin::kermit

#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "emulator3270/engine/orlisk_transfer_request.h"
#include "emulator3270/engine/transfer_file.h"
#include "emulator3270/engine/transfer_hooks.h"
#include "emulator3270/engine/transfer_host.h"
#include "platform/clock.h"

namespace keswin::tn3270 {

class C3270Engine;

/// What a general request of the transfer method asks for.
enum class OrliskGeneralCode : int { kAbort = 1, kNewBatch = 2 };

/// The IND$FILE transfer inside a 3270 session: it types the command at the host, then runs
/// the host's side of the exchange in DFT mode (structured field 0xD0, models 29-34) or in CUT
/// mode (frames written on the screen, every other model), reads and writes the PC file, keeps
/// the host's messages and watches the time. The session view hands it the transfer method's
/// requests and its watchdog timer; the engine calls it through C3270TransferHooks; the
/// results go back through C3270TransferHost.
class C3270IndFile final : public C3270TransferHooks {
public:
    static constexpr int kWatchdogTimerId = 13321;

    enum class Mode : int { kNone = 0, kCut = 1, kDft = 2 };
    enum Phase : int {
        kIdle = 0,
        kWaiting = 1,
        kTransferring = 2,
        kClosing = 3,
        kExchanged = 5,
        kCursorSeen = 6
    };

    C3270IndFile(C3270Engine& engine, C3270TransferHost& host);
    ~C3270IndFile() override;
    C3270IndFile(const C3270IndFile&) = delete;
    C3270IndFile& operator=(const C3270IndFile&) = delete;

    // The transfer method's requests.
    /// Keeps the request and types its command; a refusal ends with a failed notification.
    void StartOrliskTransfer(const OrliskTransferRequest& request);
    /// The command line for the request, with the password masked.
    std::string GetOrliskCommand(const OrliskTransferRequest& request);
    /// Abort, or a new batch (forget the command position, the messages).
    void HandleOrliskRequest(OrliskGeneralCode code);
    /// The view's timer; answers whether it was the watchdog's.
    bool OnTimer(int timer_id);

    // C3270TransferHooks
    bool Running() const override { return mode_ != Mode::kNone; }
    void ProcessDftStructuredField(std::span<const std::uint8_t> field) override;
    void ScreenWritten(std::size_t record_length) override;
    int PacketSize() const override;

    /// Asks the host to stop; the watchdog ends the transfer when it does not.
    void AbortTransfer();
    /// The connection is gone: a running transfer ends now, with a message and a failure.
    void ConnectionLost();

    Mode CurrentMode() const { return mode_; }
    int CurrentPhase() const { return phase_; }
    int CommandPosition() const { return command_position_; }
    const std::string& MessageText() const { return message_text_; }
    const std::optional<OrliskTransferRequest>& KeptRequest() const { return request_; }

private:
    struct RepeatEntry {
        int sequence = -1;
        C3270TransferFile::Mark start;
    };
    struct PromptScan {
        bool found = false;
        bool screen_empty = false;
    };

    bool TypeOrliskCommand();
    void InitTransferState();
    void AddTransferMessage(std::string_view text, int separators);
    PromptScan ScanHostPrompt();
    void CheckTransferEnd();
    void EndTransfer(bool forced);
    void TransferWatchdog();
    bool SendEnterAtCursor(std::uint8_t aid = kEnterAid);
    void SetDeadline(int seconds);
    void SetDeadlineMs(long milliseconds);
    void Fail(std::string_view message);
    bool CloseLocalFile();
    bool OpenLocalFile(int direction);
    void Notify(TransferNoticeType type, std::int64_t count = 0);

    // DFT
    void DftOpen(int direction, bool data);
    void DftGet();
    void DftInsert(std::span<const std::uint8_t> data);
    void SendDftReply(std::span<const std::uint8_t> reply);

    // CUT
    void ParseCutScreen();
    void CutProtocolError();
    void StartCutTransfer(int direction);
    void ReceiveCutData(int length, int first_cell);
    void EndCutReceive();
    void ReadCutCompletion();
    void SendCutBlock(int requested);
    std::uint8_t CellByte(int address) const;
    int CutNumber(int address, int characters) const;

    // Text conversions of the file data.
    void LocalToEbcdic(std::span<std::uint8_t> bytes);
    void EbcdicToLocal(std::span<std::uint8_t> bytes);

    static constexpr std::uint8_t kEnterAid = 0x7D;
    static constexpr std::uint8_t kCancelAid = 0xF2;

    C3270Engine& engine_;
    C3270TransferHost& host_;
    std::optional<OrliskTransferRequest> request_;

    Mode mode_ = Mode::kNone;
    bool cancel_ = false;
    bool messages_closed_ = false;
    bool content_data_ = false;
    bool end_of_file_ = false;
    int direction_ = 0;
    int phase_ = kIdle;
    Clock::TimePoint deadline_{};
    bool watchdog_ = false;
    std::uint32_t sequence_ = 0;
    int block_size_ = 0;
    C3270TransferFile file_;
    std::array<RepeatEntry, 10> repeats_{};
    int repeat_next_ = 0;
    std::string message_text_;
    bool error_flag_ = true;
    bool finish_pending_ = false;
    bool completed_ = false;
    bool failed_ = false;
    bool aborted_ = false;
    bool rejected_ = false;
    bool host_completed_ = false;  // the host called the file complete
    int command_position_ = -1;
    int pending_cut_direction_ = 0;
    std::uint8_t cut_escape_ = 0;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace keswin::tn3270

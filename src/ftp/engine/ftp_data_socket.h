#pragma once

#include <netinet/in.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ftp/engine/ftp_local_file.h"
#include "ftp/engine/ftp_socket.h"
#include "ftp/engine/line_assembler.h"

namespace keswin::ftp {

class CFTPEngine;

/// What the data connection carries for one data command.
enum DataKind : int {
    kDataListing = 0,   ///< lines to the listing (or, with listing to output, to the output)
    kDataReceive = 1,   ///< a download into a local file
    kDataSend = 2,      ///< an upload from a local file
    kDataToOutput = 3,  ///< a download shown as output lines
};

/// The plan of one data transfer, fixed when the operation is queued and applied when its command
/// reaches the head of the queue.
struct DataPlan {
    DataKind kind = kDataListing;
    std::filesystem::path local_path;
    /// An upload under TYPE A: a bare LF is sent as CR LF.
    bool text_upload = false;
    /// Listing lines go to the output instead of the listing (command mode's DIR and LS).
    bool to_output = false;
};

/// The data connection of an FTP session, active mode: listens on the control connection's local
/// address, takes the host's connection (only from the control connection's peer), and moves listing
/// lines or file contents in large blocks. The engine owns one for its life and drives it from its
/// thread; each transfer gets a connection of the socket layer, whose notices come here.
class CFTPDataSocket final : public IFtpSocketOwner {
public:
    explicit CFTPDataSocket(CFTPEngine& engine) : engine_(engine), lines_(false) {}
    ~CFTPDataSocket() override;

    /// Sets the transfer up; an upload opens its file here. Returns a local file error.
    int PrepareTransfer(const DataPlan& plan);
    /// Listens and sends the PORT line. Returns a socket error.
    int SendPort();
    /// Ends the transfer: finishes or deletes the local file and closes the sockets.
    void Close();

    bool Exists() const { return connection_ != nullptr; }
    bool Listening() const { return connection_ && !accepted_; }
    bool Connected() const { return connection_ && accepted_; }
    /// A caller waits to be accepted on the listening socket.
    bool CallerWaiting() const;
    void MarkAborted() { aborted_ = true; }

    /// Download bookkeeping, read by the command when its final reply arrives.
    void SetExpectedSize(std::int64_t size) { expected_size_ = size; }
    void SetExactSize(std::int64_t size) { exact_size_ = size; }
    /// Called at a download's positive final reply: deletes the file when the host's own byte
    /// count says it arrived short, and then returns true.
    bool DeleteShortDownload();
    /// Creates the local file of a download that brought no data.
    int CreateEmptyDownload();
    /// The host's final reply has confirmed the download: its file stays.
    void ConfirmDownload() { finished_download_.clear(); }
    /// Deletes a download whose data ended but which the host never confirmed (a negative final
    /// reply, or none before the connection closed): it may have been cut short.
    void DiscardUnconfirmedDownload();

    /// The host has accepted the upload command: the file may flow. Some hosts connect as soon as
    /// PORT arrives, and data sent before the command would be refused.
    void AllowSend();
    /// Reports the progress now when it was held back.
    void FlushProgress();

private:
    void OnSocketConnected(int error) override;
    void OnSocketReadable(int error) override;
    void OnSocketWritable() override;
    void OnSocketPeerClosed() override;
    /// Reads one pass; false when the stream ended or failed.
    bool ReadBlocks(bool to_the_end);
    void OnWritable();
    void Progress(std::int64_t n);
    void FinishStream();
    void Fail(bool socket_error, int error);

    CFTPEngine& engine_;
    DataKind kind_ = kDataListing;
    CFTPLocalFile file_;
    LineAssembler lines_;
    std::unique_ptr<CFTPSocket> connection_;
    bool accepted_ = false;
    std::int64_t expected_size_ = 0;
    std::int64_t exact_size_ = 0;
    std::int64_t bytes_done_ = 0;
    std::int64_t reported_ = -1;
    std::int64_t last_report_ms_ = 0;
    bool aborted_ = false;
    bool text_upload_ = false;
    bool send_done_ = false;
    bool send_allowed_ = false;
    std::filesystem::path finished_download_;
    bool short_deleted_ = false;
    std::uint8_t last_sent_byte_ = 0;
    std::filesystem::path empty_download_;
    std::vector<std::uint8_t> buffer_;
    std::vector<std::uint8_t> send_buffer_;
    std::size_t send_offset_ = 0;
};

}  // namespace keswin::ftp

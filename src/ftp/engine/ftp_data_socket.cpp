#include "ftp/engine/ftp_data_socket.h"

#include <poll.h>
#include <sys/socket.h>

#include <chrono>
#include <cstdio>

#include "comm/socket/winsock_error.h"
#include "ftp/engine/ftp_engine.h"

namespace keswin::ftp {

namespace {

// Large blocks keep a fast transfer cheap; auto-sense still judges only the first 2048 bytes.
constexpr std::size_t kBlockSize = 256 * 1024;
constexpr std::size_t kSenseLength = 2048;
constexpr std::int64_t kProgressIntervalMs = 100;
constexpr int kListenBacklog = 1;

std::int64_t NowMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

}  // namespace

CFTPDataSocket::~CFTPDataSocket() {
    connection_.reset();
}

int CFTPDataSocket::PrepareTransfer(const DataPlan& plan) {
    Close();
    kind_ = plan.kind;
    bytes_done_ = 0;
    expected_size_ = 0;
    exact_size_ = 0;
    reported_ = -1;
    aborted_ = false;
    send_done_ = false;
    send_allowed_ = false;
    finished_download_.clear();
    short_deleted_ = false;
    last_sent_byte_ = 0;
    text_upload_ = plan.text_upload;
    empty_download_.clear();
    send_buffer_.clear();
    send_offset_ = 0;
    lines_.Reset();
    file_.SetEventManager(engine_.event_manager_);
    const bool translate = (kind_ == kDataReceive || kind_ == kDataSend) && engine_.options_.translate;
    file_.SetTranslate(translate);
    if (kind_ == kDataReceive) {
        file_.SetPendingName(plan.local_path);
    } else if (kind_ == kDataSend) {
        if (int error = file_.Open(plan.local_path, false); error != 0) return error;
        expected_size_ = file_.Size();
    }
    return 0;
}

int CFTPDataSocket::SendPort() {
    if (Exists()) return comm::wsa::kInProgress;
    if (!engine_.control_) return comm::wsa::kNotConnected;
    sockaddr_in local{};
    socklen_t length = sizeof local;
    if (::getsockname(engine_.control_->Socket(), reinterpret_cast<sockaddr*>(&local), &length) != 0)
        return comm::wsa::kNotConnected;
    if (local.sin_addr.s_addr == INADDR_NONE) return comm::wsa::kAddressNotAvailable;
    local.sin_port = 0;
    sockaddr_in bound{};
    accepted_ = false;
    connection_ = std::make_unique<CFTPSocket>(
        engine_.notify_, *this, kind_ == kDataSend ? comm::kFdRead | comm::kFdWrite : comm::kFdRead);
    // Only the host of the control connection may connect; anyone else is turned away and the
    // listener keeps waiting for the host.
    connection_->AcceptOnlyFrom(engine_.control_->RemoteAddress().sin_addr);
    if (int error = connection_->Listen(local, kListenBacklog, &bound)) {
        connection_.reset();
        return error;
    }
    const auto* a = reinterpret_cast<const std::uint8_t*>(&bound.sin_addr.s_addr);
    const auto* p = reinterpret_cast<const std::uint8_t*>(&bound.sin_port);
    char line[64];
    std::snprintf(line, sizeof line, "PORT %d,%d,%d,%d,%d,%d", a[0], a[1], a[2], a[3], p[0], p[1]);
    return engine_.SendFTPCommand(line);
}

bool CFTPDataSocket::CallerWaiting() const {
    if (!Listening()) return false;
    pollfd p{connection_->Socket(), POLLIN, 0};
    return ::poll(&p, 1, 0) > 0;
}

void CFTPDataSocket::OnSocketConnected(int error) {
    engine_.graveyard_.clear();
    if (error) {
        Fail(true, error);
        return;
    }
    accepted_ = true;
    buffer_.resize(kBlockSize);
}

void CFTPDataSocket::AllowSend() {
    send_allowed_ = true;
    if (Connected()) OnWritable();
}

void CFTPDataSocket::OnSocketWritable() {
    engine_.graveyard_.clear();
    if (send_allowed_) OnWritable();
}

void CFTPDataSocket::OnSocketReadable(int error) {
    engine_.graveyard_.clear();
    if (!connection_) return;
    if (error) {
        Fail(true, error);
        return;
    }
    ReadBlocks(false);
}

void CFTPDataSocket::OnSocketPeerClosed() {
    engine_.graveyard_.clear();
    // What the host sent before it closed is read to the end first.
    if (connection_ && ReadBlocks(true)) FinishStream();
}

void CFTPDataSocket::Progress(std::int64_t n) {
    bytes_done_ += n;
    const std::int64_t now = NowMs();
    if (now - last_report_ms_ >= kProgressIntervalMs) FlushProgress();
}

void CFTPDataSocket::FlushProgress() {
    if (reported_ == bytes_done_) return;
    reported_ = bytes_done_;
    last_report_ms_ = NowMs();
    engine_.PostTransferProgress(bytes_done_, expected_size_);
}

bool CFTPDataSocket::ReadBlocks(bool to_the_end) {
    // A few blocks a pass, so that the control connection and the user's abort get their turn; the
    // receive thread announces the rest.
    for (int pass = 0; pass < 4 || to_the_end; ++pass) {
        if (!connection_) return false;
        const comm::ReceiveResult got = connection_->Receive(buffer_);
        if (got.error == comm::wsa::kWouldBlock) return true;
        if (got.error != 0) {
            Fail(true, got.error);
            return false;
        }
        if (got.end_of_stream) {
            FinishStream();
            return false;
        }
        auto block = std::span<const std::uint8_t>(buffer_.data(), got.count);
        if (kind_ == kDataSend) continue;  // after our end: only waiting for the host's close
        if (aborted_) continue;            // drained and dropped: the file is deleted at the close
        if (kind_ == kDataReceive) {
            if (bytes_done_ == 0 && engine_.options_.transfer_mode == kModeAutoSense &&
                IsTextBuffer(block.first(std::min(block.size(), kSenseLength))) == 1)
                file_.SetTextMode(true);
            if (int e = file_.Write(block); e != 0) {
                Fail(false, e);
                return false;
            }
            Progress(static_cast<std::int64_t>(got.count));
            continue;
        }
        lines_.Feed(block, [&](std::string_view line) {
            if (kind_ == kDataToOutput) Progress(static_cast<std::int64_t>(line.size()) + 1);
            engine_.OnDataLine(line);
        });
    }
    return true;
}

void CFTPDataSocket::OnWritable() {
    if (!Connected() || kind_ != kDataSend || send_done_) return;
    while (true) {
        if (send_offset_ >= send_buffer_.size()) {
            send_buffer_.clear();
            send_offset_ = 0;
            if (file_.EndOfFile()) break;
            std::size_t count = 0;
            if (int e = file_.Read(std::span(buffer_.data(), kBlockSize / 2), count); e != 0) {
                Fail(false, e);
                return;
            }
            if (count == 0) break;
            if (text_upload_) {
                send_buffer_.reserve(count * 2);
                for (std::size_t i = 0; i < count; ++i) {
                    std::uint8_t b = buffer_[i];
                    if (b == '\n' && last_sent_byte_ != '\r') send_buffer_.push_back('\r');
                    send_buffer_.push_back(b);
                    last_sent_byte_ = b;
                }
            } else {
                send_buffer_.assign(buffer_.begin(), buffer_.begin() + static_cast<std::ptrdiff_t>(count));
            }
        }
        const comm::SendResult sent = connection_->Send(std::span(send_buffer_).subspan(send_offset_));
        if (sent.error == comm::wsa::kWouldBlock) return;  // OnSocketWritable follows
        if (sent.error != 0) {
            Fail(true, sent.error);
            return;
        }
        send_offset_ += sent.count;
        Progress(static_cast<std::int64_t>(sent.count));
    }
    // Everything is written: end our side and wait for the host to close its own once it has read
    // all of it, rather than for a fixed time.
    send_done_ = true;
    FlushProgress();
    ::shutdown(connection_->Socket(), SHUT_WR);
}

void CFTPDataSocket::FinishStream() {
    if (kind_ == kDataListing || kind_ == kDataToOutput)
        lines_.Flush([&](std::string_view line) {
            if (kind_ == kDataToOutput) Progress(static_cast<std::int64_t>(line.size()) + 1);
            engine_.OnDataLine(line);
        });
    Close();
    engine_.OnDataClosed();
}

void CFTPDataSocket::Fail(bool socket_error, int error) {
    aborted_ = true;  // what arrived of a download is not the file
    Close();
    if (socket_error)
        engine_.PostSocketError(error);
    else
        engine_.PostFileError(error);
}

bool CFTPDataSocket::DeleteShortDownload() {
    if (short_deleted_) return true;
    if (finished_download_.empty() || exact_size_ == 0 || bytes_done_ >= exact_size_) return false;
    std::error_code ec;
    std::filesystem::remove(finished_download_, ec);
    finished_download_.clear();
    return true;
}

void CFTPDataSocket::DiscardUnconfirmedDownload() {
    if (finished_download_.empty()) return;
    std::error_code ec;
    std::filesystem::remove(finished_download_, ec);
    finished_download_.clear();
}

int CFTPDataSocket::CreateEmptyDownload() {
    if (empty_download_.empty()) return 0;
    CFTPLocalFile file;
    int error = file.Open(empty_download_, true);
    empty_download_.clear();
    file.Close(false);
    return error;
}

void CFTPDataSocket::Close() {
    if (kind_ == kDataReceive) {
        if (file_.IsOpen()) {
            // A download that is short of the host's own count, or aborted before a count was
            // known, goes at once; whether a download that ended before the count arrived is whole is
            // judged at the host's final reply.
            const bool short_now = exact_size_ > 0 && bytes_done_ < exact_size_;
            const bool partial = short_now || (aborted_ && exact_size_ == 0);
            if (!partial) finished_download_ = file_.Path();
            if (partial && !aborted_) short_deleted_ = true;
            file_.Close(partial);
        } else if (file_.HasPendingName()) {
            // No data arrived: the file is made (empty) only if the host then reports success.
            empty_download_ = aborted_ ? std::filesystem::path{} : file_.PendingName();
            file_.Close(false);
        }
    } else if (file_.IsOpen()) {
        file_.Close(false);
    }
    if (connection_) FlushProgress();
    engine_.Retire(std::move(connection_));
    accepted_ = false;
    aborted_ = false;
}

}  // namespace keswin::ftp

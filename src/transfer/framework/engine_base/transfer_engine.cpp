#include "transfer/framework/engine_base/transfer_engine.h"

#include <cstdarg>
#include <cstdio>

#include "platform/sync.h"

namespace keswin::transfer {

namespace {

// A drain ends after this many times its quiet period even when the input never went quiet.
constexpr int kDrainLimit = 3;

}  // namespace

TransferEngine::TransferEngine(ComLink& link, TransferMonitor& monitor, FileEngine& files)
    : link_(link), monitor_(monitor), files_(files), input_(kInputBufferSize) {}

int TransferEngine::ReadByte(std::chrono::milliseconds timeout) {
    if (input_pos_ < input_end_) return input_[input_pos_++];
    if (monitor_.AbortQuery() != 0) return kReadAborted;
    const LinkResult result = link_.Read(input_, timeout, monitor_.StopToken());
    if (result.status == LinkStatus::Cancelled || monitor_.AbortQuery() != 0) return kReadAborted;
    if (result.status != LinkStatus::Ok || result.count == 0) {
        // A closed or failed link answers at once; wait out the limit so that the retry rules
        // keep their timing instead of spinning.
        if (result.status == LinkStatus::Closed || result.status == LinkStatus::Failed)
            if (!SleepFor(std::min(timeout, std::chrono::milliseconds(50)), monitor_.StopToken()))
                return kReadAborted;
        return kReadTimedOut;
    }
    input_pos_ = 0;
    input_end_ = result.count;
    return input_[input_pos_++];
}

bool TransferEngine::WriteBuffer(std::span<const std::uint8_t> data, bool check_abort,
                                 std::chrono::milliseconds timeout, int failure_code) {
    if (check_abort && AbortCheck()) return false;
    const LinkResult result =
        link_.Write(data, timeout, check_abort ? monitor_.StopToken() : std::stop_token{});
    if (result.status == LinkStatus::Ok) return true;
    if (result.status == LinkStatus::Cancelled && check_abort) {
        AbortCheck();
        return false;
    }
    Fail(failure_code);
    return false;
}

bool TransferEngine::AbortCheck() {
    monitor_.Update(status_);
    if (status_.status != kTransferOk) return false;
    const int code = monitor_.AbortQuery();
    if (code == 0) return false;
    status_.status = code;
    StatusText("Transfer aborted...");
    CleanUp();
    return true;
}

void TransferEngine::CleanUp() {
    if (files_.IsOpen()) {
        if (!files_.Close())
            Fail(status_.direction == TransferDirection::Send ? kTransferReadFailed : kTransferWriteFailed);
    }
    if (status_.status != kTransferOk && !failure_cleaned_) {
        failure_cleaned_ = true;
        link_.Clear(LinkSide::Transmit);
        ClearInput();
        SleepFor(failure_pause_, monitor_.StopToken());
    }
}

bool TransferEngine::OpenSendFile(const std::filesystem::path& path) {
    std::int64_t size = 0;
    if (!files_.OpenForRead(path, &size)) {
        Fail(kTransferOpenFailed);
        StatusText("Failed to open file");
        CleanUp();
        return false;
    }
    status_.fileSize = size;
    status_.bytesMoved = 0;
    ++status_.filesOpened;
    return !AbortCheck();
}

bool TransferEngine::OpenReceiveFile(const std::filesystem::path& name) {
    StatusText(FormatText("Opening file %s", name.c_str()));
    const auto opened = files_.OpenForWrite(name);
    if (!opened) {
        Fail(kTransferOpenFailed);
        StatusText("Failed to open file");
        CleanUp();
        return false;
    }
    status_.fileName = opened->string();
    status_.bytesMoved = 0;
    ++status_.filesOpened;
    return !AbortCheck();
}

void TransferEngine::Drain(std::chrono::milliseconds quiet) {
    ClearInput();
    // A peer that resends about as often as `quiet` would keep the input from ever being quiet.
    const auto give_up = std::chrono::steady_clock::now() + quiet * kDrainLimit;
    while (std::chrono::steady_clock::now() < give_up) {
        const int c = ReadByte(quiet);
        if (c == kReadTimedOut) return;
        if (c == kReadAborted) {
            AbortCheck();
            return;
        }
        input_pos_ = input_end_;  // drop the rest of what arrived with it
    }
}

void TransferEngine::ClearInput() {
    input_pos_ = input_end_ = 0;
    link_.Clear(LinkSide::Receive);
}

std::string FormatText(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    va_copy(copy, args);
    const int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    if (length > 0) std::vsnprintf(text.data(), text.size() + 1, format, args);
    va_end(args);
    return text;
}

}  // namespace keswin::transfer

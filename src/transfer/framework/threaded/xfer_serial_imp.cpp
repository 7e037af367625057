#include "transfer/framework/threaded/xfer_serial_imp.h"

#include <system_error>

#include "platform/sync.h"
#include "transfer/framework/xfer_status.h"

namespace keswin::xfer {

namespace fs = std::filesystem;

namespace {

// The argument record of "XlateBufferEvent".
struct TranslateRecord {
    std::uint8_t* buffer;
    int length;
    int direction;
    int engine;
};

}  // namespace

CXferSerialImp::CXferSerialImp(const XferModuleInfo& module) : CXferImp(module) {}

int CXferSerialImp::Abort() {
    if (Mode() == kXferIdle) return 0;
    abortRequested_ = true;
    std::lock_guard lock(monitorMutex_);
    if (monitor_) monitor_->Abort(transfer::kTransferAborted);
    return 0;
}

bool CXferSerialImp::EndedWithin(bool ok) {
    if (Mode() == kXferIdle) return ok;
    Abort();
    SetResult(kXferResultFailed);
    return false;
}

bool CXferSerialImp::SendFiles(const std::string& files, const std::string& asName) {
    return EndedWithin(CXferImp::SendFiles(files, asName));
}

bool CXferSerialImp::ReceiveFiles(const std::string& target, const std::string& remoteName) {
    return EndedWithin(CXferImp::ReceiveFiles(target, remoteName));
}

void CXferSerialImp::OnModeChanged(int mode) {
    // A transfer starts without the abort of the one before; an abort that comes before the worker
    // has made the transfer's monitor is kept for it.
    if (mode != kXferIdle) abortRequested_ = false;
    CXferImp::OnModeChanged(mode);
}

void CXferSerialImp::SetMonitor(transfer::TransferMonitor* monitor) {
    std::lock_guard lock(monitorMutex_);
    monitor_ = monitor;
    if (monitor_ && abortRequested_) monitor_->Abort(transfer::kTransferAborted);
}

void CXferSerialImp::SwitchLine() {
    CommXferConfig line;
    line.values[0] = 1;
    line.values[1] = 8;
    FireEvent("CommGetXferConfig", reinterpret_cast<std::intptr_t>(&line));
    {
        std::lock_guard lock(lineMutex_);
        // A transfer that follows before the restore keeps the settings of before the first.
        if (!lineSaved_) {
            savedLine_ = line;
            lineSaved_ = true;
        }
    }
    line.values[1] = 8;
    line.values[4] = 1;
    if (FlushEachCharacter() && line.values[0] == 1) line.values[0] = 0;
    FireEvent("CommSetXferConfig", reinterpret_cast<std::intptr_t>(&line));
}

void CXferSerialImp::RestoreLine(bool now) {
    CommXferConfig line;
    {
        std::lock_guard lock(lineMutex_);
        // A transfer that began meanwhile keeps the line; its own end restores it.
        if (!lineSaved_ || (!now && Mode() != kXferIdle)) return;
        line = savedLine_;
        lineSaved_ = false;
    }
    FireEvent("CommSetXferConfig", reinterpret_cast<std::intptr_t>(&line));
}

void CXferSerialImp::OnProgressClosed() {
    RestoreLine();
}

void CXferSerialImp::AfterFileSelection() {
    resolved_.clear();
    std::size_t start = 0;
    while (start <= file_spec_.size()) {
        const std::size_t bar = std::min(file_spec_.find('|', start), file_spec_.size());
        if (bar > start) {
            std::error_code ec;
            const fs::path path(file_spec_.substr(start, bar - start));
            const fs::path absolute = fs::absolute(path, ec);
            resolved_.push_back(ec ? path : absolute);
        }
        start = bar + 1;
    }
}

transfer::CXferComLink CXferSerialImp::MakeLink() {
    // The event's record is the result word and the side: 0 transmit, 1 receive.
    return transfer::CXferComLink(HostPort(), FlushEachCharacter(), 1024,
                                  [this](int side) { FireEvent("CommFlush", side); });
}

void CXferSerialImp::DrainAfterSuccess(transfer::CXferComLink& link) {
    int speed = 0;
    {
        std::lock_guard lock(lineMutex_);
        speed = savedLine_.values[5];
    }
    // A method that reports no line speed has no line of its own to drain (Telnet).
    if (speed <= 0) return;
    link.DrainBeforeClear([speed, stop = WorkerStop()](std::size_t bytes) {
        // Ten bits a byte on the line, and a little for the method to hand them to its port.
        const auto line_ms = static_cast<long long>(bytes) * 10 * 1000 / speed;
        SleepFor(std::chrono::milliseconds(line_ms + 20), stop);
    });
}

transfer::FileEngine::Translation CXferSerialImp::Translation() {
    if (!translate_) return {};
    return [this](std::span<std::uint8_t> buffer, transfer::TranslateDirection direction) {
        TranslateRecord record{buffer.data(), static_cast<int>(buffer.size()), static_cast<int>(direction),
                               0};
        FireEvent("XlateBufferEvent", reinterpret_cast<std::intptr_t>(&record));
    };
}

void CXferSerialImp::FinishTransfer(int status, int, int) {
    if (status != 0) SetResult(kXferResultFailed);
}

int CXferSerialImp::DoSend() {
    return RunDriver(true);
}

int CXferSerialImp::DoReceive() {
    return RunDriver(false);
}

int CXferSerialImp::RunDriver(bool send) {
    SwitchLine();
    transfer::CXferComLink link = MakeLink();
    CXferMonitor monitor(Status(), WorkerStop(), GetSendProgressTitleId(), GetReceiveProgressTitleId());
    if (Status()) {
        // The batch is counted now, from the paths that go: a modal send does not count them, and
        // an earlier send's figures must not show.
        std::int64_t bytes = 0;
        for (const auto& path : resolved_) {
            std::error_code ec;
            const auto size = fs::file_size(path, ec);
            if (!ec) bytes += static_cast<std::int64_t>(size);
        }
        Status()->BeginBatch(send ? static_cast<int>(resolved_.size()) : 1, send ? bytes : 0);
    }
    SetMonitor(&monitor);
    EngineResult result;
    if (send) {
        result = RunSendEngine(link, monitor);
    } else {
        // A folder (named with a final "/" or existing) takes the host's names; anything else names
        // the first file. The target was resolved when it was chosen.
        std::error_code ec;
        const fs::path target = resolved_.empty() ? fs::path(DefaultFolder()) : resolved_.front();
        const bool folder = resolved_.empty() || file_spec_.empty() || file_spec_.back() == '/' ||
                            file_spec_.back() == '\\' || fs::is_directory(target, ec);
        result = RunReceiveEngine(link, monitor, folder ? target : target.parent_path(),
                                  folder ? fs::path() : target.filename());
    }
    if (result.status == 0) DrainAfterSuccess(link);
    FinishTransfer(result.status, result.files, send ? 1 : 0);
    SetMonitor(nullptr);
    monitor.Close();
    return 1;
}

}  // namespace keswin::xfer

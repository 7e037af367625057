#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/clock.h"
#include "platform/message_loop.h"
#include "transfer/framework/xfer_progress_view.h"

namespace keswin::xfer {

/// The two things the progress window tells its transfer method.
class CXferStatusCallback {
public:
    virtual ~CXferStatusCallback() = default;
    /// The user pressed Abort.
    virtual void OnUserAbort() = 0;
    /// 800 ms after the progress dialog closed, when the close asked for it.
    virtual void OnProgressClosed() = 0;
};

/// The hidden window behind every transfer's progress dialog. The method makes it on the session
/// window when it is initialised; the transfer reports files and bytes to it from any thread (the
/// Kermit worker, or the UI thread for IND$FILE). It makes, refreshes and closes the dialog on its
/// own thread, in the order of the reports, and posts the percentage done to the session window.
class CXferStatus final : public MessageTarget {
public:
    CXferStatus(TargetId session_window, CXferStatusCallback* callback, std::string resource_key,
                unsigned help_file_id = 0);
    ~CXferStatus() override;

    void BeginBatch(int files, std::int64_t bytes);
    /// Opens the dialog: at once when `wait` is set or the caller is on this window's thread,
    /// otherwise by a posted message.
    void OpenDialog(bool sending, unsigned title_id, bool wait);
    bool IsNewFile(std::string_view name) const;
    void NewFile(std::string_view name, std::int64_t size, int index);
    void Progress(std::int64_t bytes, int total_retries, int consecutive_retries);
    /// Closes the dialog behind any open that is still queued; with `restore`, the method's
    /// `OnProgressClosed` follows 800 ms later.
    void CloseDialog(bool restore);
    /// Hides (true) or shows the dialog.
    void Show(bool hide);

    bool HasDialog() const { return view_ != nullptr; }
    /// The dialog window, 0 when none is open.
    TargetId DialogWindow() const { return view_ ? view_->Window() : 0; }
    /// What the dialog shows now (also without a dialog).
    XferProgressTexts Texts() const;

    std::intptr_t HandleMessage(Message& message) override;

private:
    struct Ids;
    static const Ids& MessageIds();
    bool OnOwnThread() const { return std::this_thread::get_id() == thread_; }
    std::string Text(unsigned id) const;
    void CreateDialog(bool sending, unsigned title_id);
    void DestroyDialog(bool restore);
    /// Hands the texts to the dialog on this window's thread.
    void Refresh();
    void ApplyTexts();
    /// Shows the texts that a report from another thread posted, and lets the next one post.
    void ShowPostedTexts();

    const TargetId session_;
    CXferStatusCallback* const callback_;
    const std::string resource_key_;
    const unsigned help_file_id_;
    const std::thread::id thread_;
    std::unique_ptr<CXferProgressView> view_;

    mutable std::mutex mutex_;
    int file_count_ = 0;
    std::int64_t batch_bytes_ = 0;
    bool batch_known_ = false;
    std::int64_t batch_done_ = 0;
    std::string current_name_;
    int file_index_ = 0;
    std::int64_t file_size_ = 0;
    std::int64_t last_bytes_ = -1;
    bool size_known_ = false;
    Clock::TimePoint start_ticks_{};
    Clock::TimePoint rate_ticks_{};
    bool sending_ = false;
    std::string activity_;
    XferProgressTexts texts_;
    bool refresh_posted_ = false;
    Clock::TimePoint last_refresh_{};  ///< when posted texts were last shown (the dialog's thread)
    std::atomic<int> pending_creates_{0};
    int last_percent_ = -1;
};

}  // namespace keswin::xfer

/*
 * Keeps the progress figures of a transfer and shows them in a dialog that belongs to the thread
 * which made the status object. BeginBatch() resets the counts, OpenDialog() makes the view,
 * NewFile() and Progress() turn reports into texts, and CloseDialog() removes it. The figures and
 * texts are guarded by mutex_, so a transfer on another thread can report; the view is reached
 * from there by messages to HandleMessage(). The session window receives percentages and the news
 * that the dialog closed.
 */
#include "transfer/framework/xfer_status.h"

#include <algorithm>
#include <cctype>

#include "interfaces/transfer_method.h"
#include "transfer/framework/transfer_texts.h"

namespace keswin::xfer {
namespace {

constexpr std::uintptr_t kCloseTimer = 2;
// The time between closing the dialog with restore set and the call of OnProgressClosed().
constexpr auto kCloseDelay = std::chrono::milliseconds(800);
// A flag in the wparam of the create message, beside bit 0 for sending: a posted create is 3 for a
// send and 2 for a receive. A create sent with SendMessage() lacks it and was not counted in
// pending_creates_.
constexpr std::uintptr_t kPostedCreate = 2;
constexpr std::uintptr_t kRefreshTimer = 3;
// How often a transfer on another thread repaints the dialog at most: a stop-and-wait transfer
// reports every packet, thousands a second, and the eye sees no more than this.
constexpr auto kRefreshInterval = std::chrono::milliseconds(50);

XferProgressFactory& Factory() {
    static XferProgressFactory factory;
    return factory;
}

std::string Lower(std::string_view text) {
    std::string out(text);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

// Takes what follows the last "/": "in/a.txt" gives "a.txt", and a name without one stays whole.
std::string WithoutFolder(std::string_view path) {
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Rounds down, so 999 of 1000 is 99. The clamp holds 100 when more arrives than was announced, and
// an unknown total gives 0 instead of a division by zero.
std::int64_t Percent(std::int64_t part, std::int64_t whole) {
    if (whole <= 0) return 0;
    return std::clamp<std::int64_t>(part * 100 / whole, 0, 100);
}

}  // namespace

void SetXferProgressFactory(XferProgressFactory factory) {
    Factory() = std::move(factory);
}

std::unique_ptr<CXferProgressView> CreateXferProgressView(const XferProgressSetup& setup) {
    // Without a factory there is no view, which is why the code here tests view_ before using it.
    if (!Factory()) return nullptr;
    return Factory()(setup);
}

struct CXferStatus::Ids {
    MessageId create = RegisterMessage("WM_CREATEDIALOG");
    MessageId update = RegisterMessage("WM_KRM_UPDATE");
    MessageId destroy = RegisterMessage("WM_DESTROY_DLG");
};

const CXferStatus::Ids& CXferStatus::MessageIds() {
    static const Ids ids;
    return ids;
}

CXferStatus::CXferStatus(TargetId session_window, CXferStatusCallback* callback, std::string resource_key,
                         unsigned help_file_id)
    : session_(session_window),
      callback_(callback),
      resource_key_(std::move(resource_key)),
      help_file_id_(help_file_id),
      thread_(std::this_thread::get_id()) {}

// The session hears of the closing here only if the dialog is still open; DestroyDialog() has
// already told it otherwise.
CXferStatus::~CXferStatus() {
    KillTimer(Id(), kCloseTimer);
    KillTimer(Id(), kRefreshTimer);
    if (view_) PostMessage(session_, Message{kXferProgressClosedMessage, 0, 0, nullptr});
    view_.reset();
}

std::string CXferStatus::Text(unsigned id) const {
    return LoadXferText(resource_key_, id, GetUILanguage());
}

// Call this before OpenDialog(), which reads the file count to choose the single-file layout. A
// total of 0 bytes means that the size of the batch is unknown, and NewFile() then adds the sizes
// up as files come.
void CXferStatus::BeginBatch(int files, std::int64_t bytes) {
    std::lock_guard lock(mutex_);
    file_count_ = files;
    batch_bytes_ = bytes;
    batch_known_ = bytes != 0;
    // Progress() drops a report equal to the last one, so -1 lets a first report of 0 bytes
    // through. It also keeps the first NewFile() from adding anything to batch_done_.
    last_bytes_ = -1;
    batch_done_ = 0;
    file_index_ = 0;
    file_size_ = 0;
    size_known_ = false;
    sending_ = false;
    current_name_.clear();
    activity_.clear();
    last_percent_ = -1;
}

void CXferStatus::OpenDialog(bool sending, unsigned title_id, bool wait) {
    {
        std::lock_guard lock(mutex_);
        sending_ = sending;
    }
    if (wait && !OnOwnThread()) {
        SendMessage(Id(), Message{MessageIds().create, sending ? 1u : 0u,
                                  static_cast<std::intptr_t>(title_id), nullptr});
    } else if (wait || OnOwnThread()) {
        CreateDialog(sending, title_id);
    } else {
        // Counted before posting, since the owning thread may handle the message, and count it
        // down, before PostMessage() returns.
        ++pending_creates_;
        if (!PostMessage(Id(), Message{MessageIds().create, (sending ? 1u : 0u) | kPostedCreate,
                                       static_cast<std::intptr_t>(title_id), nullptr}))
            --pending_creates_;
    }
}

void CXferStatus::CreateDialog(bool sending, unsigned title_id) {
    XferProgressSetup setup;
    {
        std::lock_guard lock(mutex_);
        // The direction text is kept aside while the dialog says that it is waiting; NewFile()
        // puts it on show.
        activity_ = Text(sending ? text_id::kSending : text_id::kReceiving);
        texts_ = {};
        texts_.activity = Text(text_id::kWaiting);
        // Both clocks start here, so throughput is averaged from the opening of the dialog.
        start_ticks_ = rate_ticks_ = Clock::Current().Now();
        setup.single_file_send = sending && file_count_ == 1;
    }
    // An open dialog is used again with fresh texts; its title and layout stay as they were made.
    // Texts() takes mutex_ itself, so the lock above has ended by now.
    if (view_) {
        view_->Update(Texts());
        return;
    }
    setup.session = session_;
    if (title_id != 0) setup.title = Text(title_id);
    setup.resource_key = resource_key_;
    setup.help_file_id = help_file_id_;
    setup.language = GetUILanguage();
    setup.on_abort = [this] {
        if (callback_) callback_->OnUserAbort();
    };
    view_ = CreateXferProgressView(setup);
    if (view_) view_->Update(Texts());
}

bool CXferStatus::IsNewFile(std::string_view name) const {
    const std::string lower = Lower(name);
    std::lock_guard lock(mutex_);
    return lower != current_name_ && lower != "<none>";
}

void CXferStatus::NewFile(std::string_view name, std::int64_t size, int index) {
    {
        std::lock_guard lock(mutex_);
        current_name_ = Lower(name);
        file_index_ = index;
        size_known_ = size > 0;
        file_size_ = size;
        if (!batch_known_) {
            batch_bytes_ += size;
            file_count_ = index;
        }
        // The last count of the previous file moves into the batch total. After a first file that
        // reported 1000 bytes, a report of 200 in the second shows 1200 for the batch.
        if (last_bytes_ > 0) batch_done_ += last_bytes_;
        texts_.activity = activity_;
        texts_.file_group = Text(text_id::kCurrentFile) + WithoutFolder(name);
        texts_.file_line = FormatXferText(Text(text_id::kFileLine),
                                          {Text(sending_ ? text_id::kSendingFile : text_id::kReceivingFile),
                                           std::int64_t{index == 0 ? 1 : index}, std::int64_t{file_count_}});
    }
    Refresh();
}

void CXferStatus::Progress(std::int64_t bytes, int total_retries, int consecutive_retries) {
    int percent = -1;
    {
        std::lock_guard lock(mutex_);
        if (bytes == last_bytes_) return;
        last_bytes_ = bytes;
        const std::string direction = Text(sending_ ? text_id::kSent : text_id::kReceived);
        if (size_known_) {
            texts_.current = FormatXferText(Text(text_id::kCharactersOf),
                                            {std::int64_t{bytes}, std::int64_t{file_size_}, direction});
            texts_.file_percent = static_cast<int>(Percent(bytes, file_size_));
        } else {
            texts_.current = FormatXferText(Text(text_id::kCharactersReceived), {std::int64_t{bytes}});
            texts_.file_percent = 0;
        }
        const std::int64_t done = batch_done_ + bytes;
        if (batch_known_) {
            texts_.batch = FormatXferText(Text(text_id::kCharactersOf),
                                          {std::int64_t{done}, std::int64_t{batch_bytes_}, direction});
            texts_.batch_percent = static_cast<int>(Percent(done, batch_bytes_));
        } else {
            texts_.batch = FormatXferText(Text(text_id::kCharactersReceived), {std::int64_t{done}});
            texts_.batch_percent = 0;
        }
        texts_.retries = FormatXferText(Text(text_id::kRetries),
                                        {std::int64_t{total_retries}, std::int64_t{consecutive_retries}});
        const auto now = Clock::Current().Now();
        // Rate and time left are renewed at most about once a second, so that they stay readable.
        if (now - rate_ticks_ > std::chrono::milliseconds(1000)) {
            const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(now - start_ticks_).count();
            if (seconds >= 1) {
                // The average over the batch in whole seconds: 120000 bytes after 4.5 seconds give
                // 120000 / 4 = 30000. With 3000000 bytes left that is 100 seconds, shown as 1
                // minute. A rate of 0 keeps the earlier texts and avoids dividing by it.
                const std::int64_t rate = done / seconds;
                if (rate != 0) {
                    const auto left_text = [&](std::int64_t left) {
                        return left >= 60
                                   ? FormatXferText(Text(text_id::kMinutesLeft), {std::int64_t{left / 60}})
                                   : FormatXferText(Text(text_id::kSecondsLeft), {std::int64_t{left}});
                    };
                    if (size_known_) texts_.file_left = left_text((file_size_ - bytes) / rate);
                    if (batch_known_) texts_.batch_left = left_text((batch_bytes_ - done) / rate);
                    texts_.throughput = FormatXferText(Text(text_id::kThroughput), {std::int64_t{rate}});
                }
            }
            rate_ticks_ = now;
        }
        if (file_size_ != 0) {
            percent =
                static_cast<int>(batch_known_ ? Percent(done, batch_bytes_) : Percent(bytes, file_size_));
            // The session is told of a percentage only when it changes; -1 means that there is
            // nothing to post.
            if (percent == last_percent_)
                percent = -1;
            else
                last_percent_ = percent;
        }
    }
    // Refresh() takes mutex_ again on either path, so it runs after the lock has ended.
    Refresh();
    if (percent >= 0)
        PostMessage(session_, Message{kXferPercentMessage, static_cast<std::uintptr_t>(percent), 0, nullptr});
}

void CXferStatus::Refresh() {
    if (OnOwnThread()) {
        ApplyTexts();
        return;
    }
    {
        std::lock_guard lock(mutex_);
        // One update message is enough for many reports, because the handler reads the texts as
        // they are when it runs.
        if (refresh_posted_) return;
        refresh_posted_ = true;
    }
    PostMessage(Id(), Message{MessageIds().update, 0, 0, nullptr});
}

void CXferStatus::ShowPostedTexts() {
    {
        std::lock_guard lock(mutex_);
        // Cleared before the texts are read: a report that comes in between posts a new update.
        // Cleared afterwards, that last change could stay unseen.
        refresh_posted_ = false;
    }
    last_refresh_ = Clock::Current().Now();
    ApplyTexts();
}

void CXferStatus::ApplyTexts() {
    if (!view_) return;
    view_->Update(Texts());
}

XferProgressTexts CXferStatus::Texts() const {
    std::lock_guard lock(mutex_);
    return texts_;
}

void CXferStatus::CloseDialog(bool restore) {
    // Posted behind a create that may still wait in the queue, so that the close always wins.
    if (OnOwnThread() && pending_creates_.load() == 0) {
        DestroyDialog(restore);
        return;
    }
    PostMessage(Id(), Message{MessageIds().destroy, restore ? 1u : 0u, 0, nullptr});
}

void CXferStatus::DestroyDialog(bool restore) {
    if (view_) {
        PostMessage(session_, Message{kXferProgressClosedMessage, 0, 0, nullptr});
        view_.reset();
    }
    // The timer starts even when no dialog was open, so the callback is still told in a process
    // without windows.
    if (restore) SetTimer(Id(), kCloseTimer, kCloseDelay);
}

// Touches view_ without a lock, so it belongs on the thread that owns the dialog.
void CXferStatus::Show(bool hide) {
    if (!view_) return;
    if (hide) {
        view_->SetVisible(false);
    } else if (!view_->IsVisible()) {
        view_->SetVisible(true);
    }
}

std::intptr_t CXferStatus::HandleMessage(Message& message) {
    const Ids& ids = MessageIds();
    if (message.id == ids.create) {
        if (message.wparam & kPostedCreate) --pending_creates_;
        CreateDialog((message.wparam & 1u) != 0, static_cast<unsigned>(message.lparam));
    } else if (message.id == ids.update) {
        // Until the posted texts are shown, further reports only change the texts.
        const auto now = Clock::Current().Now();
        if (now - last_refresh_ < kRefreshInterval) {
            const auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(kRefreshInterval -
                                                                                    (now - last_refresh_));
            // With the last repaint 20 ms ago this waits another 30 ms. A rest below one
            // millisecond is cut to 0, hence the minimum of 1.
            SetTimer(Id(), kRefreshTimer, std::max(wait, std::chrono::milliseconds(1)));
            return 0;
        }
        ShowPostedTexts();
    } else if (message.id == WM_TIMER && message.wparam == kRefreshTimer) {
        // Stopped at once, so that one delayed update leads to one repaint.
        KillTimer(Id(), kRefreshTimer);
        ShowPostedTexts();
    } else if (message.id == ids.destroy) {
        DestroyDialog(message.wparam != 0);
    } else if (message.id == WM_TIMER && message.wparam == kCloseTimer) {
        KillTimer(Id(), kCloseTimer);
        // The last step on this path: no member is used after the callback returns.
        if (callback_) callback_->OnProgressClosed();
    }
    return 0;
}

}  // namespace keswin::xfer

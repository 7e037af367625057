/*
 * Runs captures of host data to a file and pastes of text to the host, one at a time, under a
 * shared state. Initialize connects the engine to the session's events, Attach puts a tap on a
 * hose, and StartCapture or StartPaste then does the work. A raw capture writes bytes as the hose
 * delivers them; a text capture posts them to the UI thread to be translated, filtered and
 * written. A paste prepares its text, offers it to the session through an event and injects it
 * into the hose if nobody took it. The user's choices are kept in the registry and exchanged
 * through two settings events.
 */
#include "components/capture/text_transfer_engine.h"

#include <fcntl.h>
#include <unistd.h>

#include "components/capture/text_transfer_texts.h"
#include "interfaces/host_application.h"
#include "platform/files.h"
#include "platform/registry.h"
#include "platform/text.h"
#include "utility/module_frame.h"

namespace keswin::textxr {

namespace {

// Just ahead of the session's document: the capture sees the data that the terminal sees.
constexpr int kCaptureOrder = 5;

// These numbers are stored in the registry and serve as the bounds of the range checks, so
// kOverwrite must stay the lowest and kAsk the highest.
enum FileHandling : int { kOverwrite = 0, kAppend = 1, kAsk = 2 };

/// The record of "XlateBufferEvent", as the session's document reads it.
struct TranslateRecord {
    std::uint8_t* buffer;
    int length;
    // 0 for captured data, 1 for pasted text.
    int direction;
    int engine;
};

/// A text in UTF-8 with a path (native, UTF-8) in place of its "%s".
std::string Format(unsigned id, const std::string& path) {
    // The template is converted before the path goes in, because the path is already UTF-8. Only
    // the first "%s" is replaced, and an unknown text gives an empty string.
    std::string text = text::Cp1252ToUtf8(FindString(kResourceKey, id, GetUILanguage()).value_or(""));
    if (const std::size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, path);
    return text;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than offered, so the rest is offered again.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) return false;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

// The extension wins over the chosen type: "log.cap" is raw even with capture type 0. Any other
// extension follows the type, where 0 means text.
bool IsTextCapture(const TextTransferSettings& settings) {
    if (files::HasExtensionNoCase(settings.capture_path, ".TXT")) return true;
    if (files::HasExtensionNoCase(settings.capture_path, ".CAP")) return false;
    return settings.capture_type == 0;
}

}  // namespace

/// One running capture: its file and how its bytes are written. Shared with the hose's thread and
/// with the UI-thread callbacks of a text capture, which may outlive the capture's stop.
struct CTextTransferEngine::Capture {
    // Guards the descriptor and the filter's state, since writing and closing can happen on
    // different threads.
    std::mutex mutex;
    // -1 once closed. Late writes then find no file and are dropped.
    int fd = -1;
    bool text = false;
    bool translate = false;
    // A placeholder until StartCapture puts in the filter for the chosen line end.
    CaptureTextFilter filter{0};
    ComPtr<IEventManager> events;

    void WriteRaw(std::span<const std::uint8_t> bytes) {
        std::lock_guard lock(mutex);
        if (fd >= 0) WriteAll(fd, {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    }
    void WriteText(std::string bytes) {
        std::lock_guard lock(mutex);
        if (fd < 0) return;
        const std::string text_bytes =
            filter.Filter({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
        WriteAll(fd, text_bytes);
    }
    void Close() {
        std::lock_guard lock(mutex);
        if (fd >= 0) ::close(fd);
        // Resetting the descriptor keeps a later write from reaching a reused number and makes a
        // second Close do nothing.
        fd = -1;
    }
};

/// Answers one of the two settings events with the engine's kept choices.
class CTextTransferEngine::ConfigHandler final : public CEventHandler {
public:
    ConfigHandler(CTextTransferEngine& engine, IEventManager* events, const char* name, bool set)
        : engine_(engine), events_(events), set_(set) {
        // A zero handle records that registration failed, so the destructor has nothing to remove.
        if (events_->AddHandler(&event_, name, 0, this) != kEventOk) event_ = 0;
    }
    ~ConfigHandler() override {
        if (event_) events_->RemoveHandler(event_, this);
    }
    int Dispatch(EVENT_RECORD* record) override {
        // The event's parameter leads to an EventBlock whose argument is the address of a
        // TextTransferSettings. A missing link leaves the event unanswered.
        auto* block = record ? static_cast<EventBlock*>(record->param) : nullptr;
        auto* settings = block ? reinterpret_cast<TextTransferSettings*>(block->arg) : nullptr;
        if (!settings) return 0;
        if (set_) {
            engine_.TakeRecord(*settings);
        } else {
            engine_.FillRecord(*settings);
        }
        // The result tells the sender that the settings were handled.
        block->result = 1;
        return 1;
    }

private:
    // A plain reference is enough because the engine owns its handlers and clears them in
    // OnFinalRelease.
    CTextTransferEngine& engine_;
    ComPtr<IEventManager> events_;
    EventHandle event_ = 0;
    bool set_;
};

HRESULT CTextTransferEngine::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<CTextTransferEngine>()->QueryInterface(iid, out);
}

CTextTransferEngine::CTextTransferEngine() {
    // Counted against the module here and released in OnFinalRelease, so the two must stay paired.
    ThisModule().Module().ObjectCreated();
    LoadChoices();
}

void CTextTransferEngine::OnFinalRelease() {
    // The capture file is closed and the handlers are removed while the engine's members still
    // exist, because the handlers refer back to it.
    Stop();
    handlers_.clear();
    events_ = nullptr;
    ThisModule().Module().ObjectDestroyed();
}

int CTextTransferEngine::Initialize(IEventManager* events) {
    // An engine is bound to one event manager: a second call fails with 1 and changes nothing.
    if (!events || events_) return 1;
    events_ = ComPtr<IEventManager>(events);
    handlers_.push_back(std::make_unique<ConfigHandler>(*this, events, "CommGetTextxrConfig", false));
    handlers_.push_back(std::make_unique<ConfigHandler>(*this, events, "CommSetTextxrConfig", true));
    return 0;
}

// ---- the kept choices ----------------------------------------------------------------------------

void CTextTransferEngine::LoadChoices() {
    constexpr auto root = RegistryRoot::CurrentUser;
    // A value that is missing, of another type or out of range gives the fallback: a
    // CaptureEndOfLine of 9 reads as 0. Large DWORDs turn negative in the cast and fail the lower
    // bound.
    const auto number = [&](const char* name, int fallback, int low, int high) {
        const auto value = Registry::GetValue(root, kSettingsKey, name);
        if (!value || value->type != RegistryValueType::Dword) return fallback;
        const int read = static_cast<int>(value->AsDword());
        return read >= low && read <= high ? read : fallback;
    };
    choices_.default_capture_name =
        Registry::GetString(root, kSettingsKey, "DefaultCaptureName").value_or(choices_.default_capture_name);
    // An empty stored name is replaced too, so the default capture name is never empty.
    if (choices_.default_capture_name.empty()) choices_.default_capture_name = "Capture";
    choices_.file_handling = number("FileHandling", kAsk, kOverwrite, kAsk);
    choices_.capture_type = number("CaptureType", 0, 0, 1);
    choices_.capture_end_of_line = number("CaptureEndOfLine", 0, 0, 4);
    choices_.paste_end_of_line = number("PasteEndOfLine", 0, 0, 3);
    choices_.blank_line_text = Registry::GetString(root, kSettingsKey, "BlankLineText").value_or("");
}

void CTextTransferEngine::SaveChoices() const {
    constexpr auto root = RegistryRoot::CurrentUser;
    Registry::CreateKey(root, kSettingsKey);
    const auto number = [&](const char* name, int value) {
        Registry::SetValue(root, kSettingsKey, name, RegistryValue::Dword(static_cast<std::uint32_t>(value)));
    };
    Registry::SetValue(root, kSettingsKey, "DefaultCaptureName",
                       RegistryValue::String(choices_.default_capture_name));
    number("FileHandling", choices_.file_handling);
    number("CaptureType", choices_.capture_type);
    number("CaptureEndOfLine", choices_.capture_end_of_line);
    number("PasteEndOfLine", choices_.paste_end_of_line);
    Registry::SetValue(root, kSettingsKey, "BlankLineText", RegistryValue::String(choices_.blank_line_text));
}

// Fills only the six kept choices. The path, file list, view and other fields of the record stay
// as the sender set them.
void CTextTransferEngine::FillRecord(TextTransferSettings& record) const {
    record.default_capture_name = choices_.default_capture_name;
    record.file_handling = choices_.file_handling;
    record.capture_type = choices_.capture_type;
    record.capture_end_of_line = choices_.capture_end_of_line;
    record.paste_end_of_line = choices_.paste_end_of_line;
    record.blank_line_text = choices_.blank_line_text;
}

void CTextTransferEngine::TakeRecord(const TextTransferSettings& record) {
    choices_.default_capture_name =
        record.default_capture_name.empty() ? "Capture" : record.default_capture_name;
    // A number out of range leaves the earlier choice in place: a file handling of 7 changes
    // nothing. The two end-of-line choices below follow the same rule, while a capture type other
    // than 1 becomes 0.
    if (record.file_handling >= kOverwrite && record.file_handling <= kAsk)
        choices_.file_handling = record.file_handling;
    choices_.capture_type = record.capture_type == 1 ? 1 : 0;
    if (record.capture_end_of_line >= 0 && record.capture_end_of_line <= 4)
        choices_.capture_end_of_line = record.capture_end_of_line;
    if (record.paste_end_of_line >= 0 && record.paste_end_of_line <= 3)
        choices_.paste_end_of_line = record.paste_end_of_line;
    choices_.blank_line_text = record.blank_line_text;
    // The choices are written out at once, so an engine created later loads them.
    SaveChoices();
}

// ---- attach, stop, questions ---------------------------------------------------------------------

int CTextTransferEngine::Attach(int direction, HOSEOB* hose) {
    if (!hose) return 1;
    if (direction == kTextxrCapture) {
        // A running capture keeps its tap; moving it to another hose would cut the capture off
        // from its data.
        if (state_ == kTextxrCapturing) return 1;
        capture_tap_.Detach();
        return capture_tap_.Attach(hose, kCaptureOrder, nullptr) ? 0 : 1;
    }
    if (direction == kTextxrPaste) {
        // The old attachment is given up first, so a failed attach leaves no paste tap on the
        // earlier hose.
        paste_tap_.Detach();
        return paste_tap_.Attach(hose, kCaptureOrder, nullptr) ? 0 : 1;
    }
    return 1;
}

int CTextTransferEngine::Stop() {
    StopCapture();
    paste_tap_.Detach();
    return 0;
}

void CTextTransferEngine::StopCapture() {
    // The tap goes first, so the hose brings no new data while the file is being closed. Callbacks
    // already posted hold their own share of the capture and find that it is no longer the current
    // one.
    capture_tap_.Detach();
    if (capture_) capture_->Close();
    capture_.reset();
    // Only the capturing state is reset; a paste in progress keeps its own state until StartPaste
    // ends.
    if (state_ == kTextxrCapturing) state_ = kTextxrIdle;
}

// The low four bits of the type name the set of buttons, so the answer given without a program
// fits the question. For StartCapture that answer is Yes, which means append.
int CTextTransferEngine::Ask(TargetId owner, unsigned text, unsigned caption, const std::string& name,
                             unsigned type) {
    IHostApplication* host = CurrentHostApplication();
    const std::string message = Format(text, name);
    const std::string title = FindString(kResourceKey, caption, GetUILanguage()).value_or("");
    // Without a program to ask, the answer loses nothing: keep the file and add to it.
    if (!host) return (type & 0xF) == mb::YesNoCancel ? mb::IdYes : mb::IdOk;
    return host->ShowMessage(owner, message, text::Cp1252ToUtf8(title), type);
}

// ---- capture ------------------------------------------------------------------------------------

int CTextTransferEngine::StartCapture(TextTransferSettings* settings) {
    // A capture needs a path, an idle engine and a tap put on a hose by Attach beforehand.
    if (!settings || settings->capture_path.empty() || state_ != kTextxrIdle || !capture_tap_.IsAttached())
        return 1;
    const std::filesystem::path path(settings->capture_path);
    const std::string shown = settings->capture_path;
    int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
    std::error_code error;
    // The overload with an error code does not throw; a check that fails counts as no file.
    const bool exists = std::filesystem::exists(path, error);
    int handling = settings->file_handling;
    if (exists && handling == kAsk) {
        const int answer = Ask(settings->view, text_id::FileExists, text_id::CaptureCaption, shown,
                               mb::YesNoCancel | mb::IconQuestion);
        // Cancel returns before the file is opened, so its content is untouched. Yes appends, and
        // any other answer overwrites.
        if (answer == mb::IdCancel) return 1;
        handling = answer == mb::IdYes ? kAppend : kOverwrite;
    }
    // kAsk can still stand here only when no file was found, and truncating a new file changes
    // nothing.
    flags |= handling == kAppend ? O_APPEND : O_TRUNC;
    const int fd = ::open(path.c_str(), flags, 0666);
    if (fd < 0) {
        // Nothing has been set up yet, so the state stays idle and another attempt can follow.
        Ask(settings->view, text_id::CannotWriteCapture, text_id::CaptureCaption, shown,
            mb::Ok | mb::IconExclamation);
        return 1;
    }
    // The capture is filled in completely before SetObserver, because from then on the hose's
    // thread may use it.
    auto capture = std::make_shared<Capture>();
    capture->fd = fd;
    capture->text = IsTextCapture(*settings);
    capture->translate = settings->translate;
    capture->filter = CaptureTextFilter(settings->capture_end_of_line);
    capture->events = events_;
    // A raw capture holds the host's bytes only, so that its replay shows the same screens; the
    // screen's text goes at the start of a text capture.
    if (capture->text && settings->include_screen && !settings->initial_text.empty())
        capture->WriteText(settings->initial_text + "\r\n");
    // Must be set before the observer, since posted callbacks compare themselves with the current
    // capture.
    capture_ = capture;
    state_ = kTextxrCapturing;
    if (!capture->text) {
        // A raw capture needs neither the engine nor the UI thread, so its observer holds only the
        // capture.
        capture_tap_.SetObserver(
            [capture](std::span<const std::uint8_t> bytes) { capture->WriteRaw(bytes); });
        return 0;
    }
    IHostApplication* host = CurrentHostApplication();
    // Keeps the engine alive while the observer or a posted callback exists, so their use of
    // `this` stays valid.
    const ComPtr<ITextTransferEngine> self(this);
    capture_tap_.SetObserver([capture, host, self, this](std::span<const std::uint8_t> bytes) {
        // The callback runs after the hose's pass is over, so it needs its own copy of the bytes.
        std::string copy(reinterpret_cast<const char*>(bytes.data()), bytes.size());
        // The session's translation works on the UI thread; without a program there is none.
        if (!host) return capture->WriteText(std::move(copy));
        host->PostCallback([capture, self, this, copy = std::move(copy)]() mutable {
            // Data posted before a stop is dropped here, even if a new capture has started since.
            if (capture_ != capture) return;
            // The translation with the engine flag set comes first, then the optional one on its
            // result. The filter in WriteText sees the bytes last.
            Translate(copy, 0, true);
            if (capture->translate) Translate(copy, 0, false);
            capture->WriteText(std::move(copy));
        });
    });
    return 0;
}

// Translates the bytes in place through the session's event and tells whether a handler reported a
// result. The length is not read back, so the text keeps its size. Without an event manager or the
// event, the bytes stay as they are.
bool CTextTransferEngine::Translate(std::string& bytes, int direction, bool engine) {
    if (!events_ || bytes.empty()) return false;
    EventHandle handle = 0;
    if (events_->GetEvent(&handle, "XlateBufferEvent") != kEventOk || !handle) return false;
    TranslateRecord record{reinterpret_cast<std::uint8_t*>(bytes.data()), static_cast<int>(bytes.size()),
                           direction, engine ? 1 : 0};
    EventBlock block{0, reinterpret_cast<std::intptr_t>(&record), 0};
    events_->Fire(handle, 0, &block);
    return block.result != 0;
}

// ---- paste --------------------------------------------------------------------------------------

bool CTextTransferEngine::Deliver(std::string text, bool translate) {
    // An empty text counts as delivered, so an empty file does not end a paste of several.
    if (text.empty()) return true;
    if (translate) Translate(text, 1, false);
    // The request points into the local text and is valid only until Deliver returns.
    PasteTextRequest request{text.c_str(), static_cast<int>(text.size()), false};
    if (events_) {
        EventHandle handle = 0;
        if (events_->GetEvent(&handle, kPasteTextEvent) == kEventOk && handle) {
            EventBlock block{0, reinterpret_cast<std::intptr_t>(&request), 0};
            events_->Fire(handle, 0, &block);
        }
    }
    // A handler that typed the text has already sent it; injecting it as well would send it twice.
    if (request.typed) return true;
    return paste_tap_.Inject({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

// Text passed in takes precedence over the file list, which is read only when the text is empty.
// Returns 0 when everything was delivered and 1 otherwise.
int CTextTransferEngine::StartPaste(TextTransferSettings* settings, std::string text) {
    if (!settings || state_ != kTextxrIdle) return 1;
    // From here until the end, StartCapture and a second StartPaste are refused.
    state_ = kTextxrPasting;
    const int end_of_line = settings->paste_end_of_line;
    bool ok = true;
    if (!text.empty()) {
        ok = Deliver(PrepareTextForPaste(text, end_of_line, settings->blank_line_text), settings->translate);
    } else {
        // The files go out in list order, and the first failure ends the paste. If the second of
        // three cannot be read, the first has been sent and the third is not tried.
        for (const std::string& name : SplitFileList(settings->paste_file_list)) {
            const auto content = files::ReadFile(std::filesystem::path(name));
            if (!content) {
                Ask(settings->view, text_id::CannotReadPaste, text_id::PasteCaption, name,
                    mb::Ok | mb::IconExclamation);
                ok = false;
                break;
            }
            if (!Deliver(PrepareTextForPaste(*content, end_of_line, settings->blank_line_text),
                         settings->translate)) {
                ok = false;
                break;
            }
        }
    }
    // The tap is given up after success and failure alike, so injecting in a later paste needs a
    // new Attach.
    paste_tap_.Detach();
    state_ = kTextxrIdle;
    return ok ? 0 : 1;
}

}  // namespace keswin::textxr

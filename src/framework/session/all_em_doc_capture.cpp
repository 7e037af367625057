// The capture, paste and replay side of the emulator document: the commands that move text
// between the session and files or the clipboard, their update rules, the replay of a captured
// file and the hand-over to the FTP client.
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPointer>
#include <cstring>

#include "framework/session/all_em_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/capture_controller.h"
#include "framework/session/command_texts.h"
#include "framework/session/connection.h"
#include "framework/session/session_messages.h"
#include "framework/session/session_texts.h"
#include "interfaces/host_application.h"
#include "platform/text.h"
#include "utility/ui/loc_file_dialog.h"
#include "utility/ui/loc_text.h"

namespace keswin::session {

namespace {

// The application instance is tested first because Qt's clipboard needs a QGuiApplication. Without
// an application, a clipboard or MIME data the answer is false.
bool ClipboardHasText() {
    const QClipboard* clipboard = QGuiApplication::instance() ? QGuiApplication::clipboard() : nullptr;
    const QMimeData* data = clipboard ? clipboard->mimeData() : nullptr;
    return data && data->hasText();
}

}  // namespace

// The engine gets one attempt per document. A call before the view or the event manager exists
// returns null without setting capture_tried_, so a later call can still make it. Once both exist
// the flag is set, and a CreateEngine that fails leaves capture_ null from then on: the menu
// updates call this too, and they do not create the component again on every update.
CCaptureController* CAllEmDoc::GetCaptureController() {
    if (capture_ || capture_tried_) return capture_.get();
    CVarnBaseView* view = GetView();
    if (!view || !GetEventManager()) return nullptr;
    capture_tried_ = true;
    auto controller = std::make_unique<CCaptureController>(GetEventManager());
    if (controller->CreateEngine(this, view)) capture_ = std::move(controller);
    return capture_.get();
}

// Looks at capture_ without creating it, so the update rules call GetCaptureController first. A
// true result also proves that capture_ is set, which lets them go on to EngineState without
// another null test.
bool CAllEmDoc::CaptureCommandsReady() {
    return capture_ && capture_->engine() && GetCommState() == kCommConnected && IsOnline();
}

// ---- the commands --------------------------------------------------------------------------------

bool CAllEmDoc::OnCaptureCommand(unsigned id) {
    switch (id) {
        case emulator_command::Capture:
            ToggleCapture();
            return true;
        case emulator_command::PasteFromFile:
            RunPasteFromFile();
            return true;
        case emulator_command::Paste: {
            const QClipboard* clipboard = QGuiApplication::clipboard();
            // The clipboard's Unicode text becomes code page 1252 bytes here, the form
            // PasteClipboardText expects.
            if (clipboard) PasteClipboardText(ToCp1252(clipboard->text()));
            return true;
        }
        case emulator_command::Replay:
            RunReplayCommand();
            return true;
        case emulator_command::CopyToFile:
            RunCopyToFile();
            return true;
        default:
            return false;
    }
}

bool CAllEmDoc::OnUpdateCaptureCommand(unsigned id, ui::CommandState& state) {
    switch (id) {
        case emulator_command::Capture: {
            GetCaptureController();
            // Without a controller the engine counts as idle. That alone enables nothing, because
            // CaptureCommandsReady is false in the same case.
            const int engine_state = capture_ ? capture_->EngineState() : kTextxrIdle;
            const bool ready = CaptureCommandsReady();
            state.text = LoadText(ready && engine_state == kTextxrCapturing ? text_id::StopCaptureMenu
                                                                            : text_id::StartCaptureMenu,
                                  SessionLanguage());
            // The item serves as both start and stop, so it is enabled while idle and while
            // capturing. During a paste the engine is in neither state: the item then shows the
            // start text and is disabled.
            state.enabled = ready && (engine_state == kTextxrCapturing || engine_state == kTextxrIdle);
            return true;
        }
        case emulator_command::PasteFromFile:
            GetCaptureController();
            state.enabled = CaptureCommandsReady() && capture_->EngineState() == kTextxrIdle;
            return true;
        case emulator_command::Paste:
            GetCaptureController();
            // The clipboard is asked last, so the query is skipped whenever the session could not
            // paste anyway.
            state.enabled =
                CaptureCommandsReady() && capture_->EngineState() == kTextxrIdle && ClipboardHasText();
            return true;
        case emulator_command::Replay:
            // One replay per document.
            state.enabled = !IsReplaying();
            return true;
        default:
            return false;
    }
}

// Stops a running capture, or starts one through the file dialog; in any other engine state it
// does nothing. The engine is attached to the stream from the host before the dialog opens, so a
// cancelled dialog or a refused start has to call Stop to undo that. OnTraceCap hears 2 when a
// capture runs and 3 when none does.
void CAllEmDoc::ToggleCapture() {
    CCaptureController* controller = GetCaptureController();
    ITextTransferEngine* engine = controller ? controller->engine() : nullptr;
    if (!engine) return;
    const int state = engine->GetState();
    if (state == kTextxrCapturing) {
        engine->Stop();
        OnTraceCap(3);
        return;
    }
    if (state != kTextxrIdle) return;
    CConnection* connection = GetConnection();
    if (!connection || engine->Attach(kTextxrCapture, connection->HoseFromHost()) != 0) return;
    // The dialog runs its own event loop, in which the session can close. The QPointer turns null
    // when the view is destroyed, and it is tested before IsClosed so that a document gone with
    // its view is not touched.
    const QPointer<CVarnBaseView> view(GetView());
    const bool chosen = controller->SelectCaptureFile();
    // The session may have closed while the dialog was open.
    if (!view || IsClosed()) return;
    if (!chosen) {
        engine->Stop();
        OnTraceCap(3);
        return;
    }
    TextTransferSettings& settings = controller->settings();
    // The settings object outlives one capture, so the screen text of an earlier one is cleared
    // first. When ScreenText has nothing to give, the capture starts with no initial text.
    settings.initial_text.clear();
    if (settings.include_screen) {
        if (const auto text = ScreenText()) settings.initial_text = *text;
    }
    settings.view = ViewTarget();
    // A capture that could not start (the file was refused, or the user kept it) is no capture.
    if (engine->StartCapture(&settings) != 0) {
        engine->Stop();
        OnTraceCap(3);
        return;
    }
    OnTraceCap(2);
}

// Works like ToggleCapture but without a dialog. The result alone does not tell a start from a
// stop: true with `running` set means that a capture was ended, true with it clear that one began.
// `running` may be null.
bool CAllEmDoc::CaptureToFile(const std::filesystem::path& path, bool* running) {
    if (running) *running = false;
    CCaptureController* controller = GetCaptureController();
    ITextTransferEngine* engine = controller ? controller->engine() : nullptr;
    // Without an engine, with one busy at something else or when it cannot attach, no capture
    // starts, and the caller hears so.
    if (!engine) return false;
    const int state = engine->GetState();
    if (state == kTextxrCapturing) {
        engine->Stop();
        OnTraceCap(3);
        if (running) *running = true;
        return true;
    }
    if (state != kTextxrIdle) return false;
    CConnection* connection = GetConnection();
    if (!connection || engine->Attach(kTextxrCapture, connection->HoseFromHost()) != 0) {
        OnTraceCap(3);
        return false;
    }
    // The stored settings are read before the fields below are set, so that this call's path and
    // choices are the ones StartCapture sees.
    controller->GetConfig();
    TextTransferSettings& settings = controller->settings();
    settings.capture_path = path.string();
    settings.include_screen = false;
    settings.capture_chosen = true;
    settings.translate = false;
    settings.view = ViewTarget();
    if (engine->StartCapture(&settings) != 0) {
        engine->Stop();
        OnTraceCap(3);
        return false;
    }
    OnTraceCap(2);
    return true;
}

// Acts only on a capture. A paste that uses the same engine goes on undisturbed.
void CAllEmDoc::EndCapture() {
    CCaptureController* controller = GetCaptureController();
    if (controller && controller->engine() && controller->EngineState() == kTextxrCapturing) {
        controller->engine()->Stop();
        OnTraceCap(3);
    }
}

int CAllEmDoc::CaptureFileHandling() {
    CCaptureController* controller = GetCaptureController();
    // Without a controller there are no settings to read, and the answer is 2, to ask the user.
    if (!controller) return 2;
    controller->GetConfig();
    return controller->settings().file_handling;
}

void CAllEmDoc::SetCaptureFileHandling(int value) {
    CCaptureController* controller = GetCaptureController();
    // Values outside 0 to 2 are ignored and leave the stored setting as it was.
    if (!controller || value < 0 || value > 2) return;
    controller->settings().file_handling = value;
    controller->SetConfig();
}

// The engine is attached to the stream towards the host before the files are chosen, so a
// cancelled choice must stop it again. When the view or the session went away during the dialog
// nothing more is done here, since OnCloseDocument stops the engine itself.
void CAllEmDoc::RunPasteFromFile() {
    CCaptureController* controller = GetCaptureController();
    ITextTransferEngine* engine = controller ? controller->engine() : nullptr;
    CConnection* connection = GetConnection();
    if (!engine || !connection || engine->Attach(kTextxrPaste, connection->HoseToHost()) != 0) return;
    const QPointer<CVarnBaseView> view(GetView());
    const bool chosen = controller->SelectPasteFiles();
    if (!view || IsClosed()) return;
    if (!chosen) {
        engine->Stop();
        return;
    }
    controller->settings().view = ViewTarget();
    engine->StartPaste(&controller->settings(), {});
}

bool CAllEmDoc::PasteText(const char* text, int length) {
    if (!text) return false;
    // A positive length is taken as it is, NUL bytes included; anything below 1 needs a
    // NUL-terminated text. For the bytes A, B, NUL, C, a length of 4 pastes four bytes and -1
    // pastes two.
    const std::size_t size = length < 1 ? std::strlen(text) : static_cast<std::size_t>(length);
    if (size == 0) return false;
    CCaptureController* controller = GetCaptureController();
    ITextTransferEngine* engine = controller ? controller->engine() : nullptr;
    // The idle test comes before Attach, so a running capture or paste is not disturbed by a
    // second request.
    if (!engine || engine->GetState() != kTextxrIdle) return false;
    CConnection* connection = GetConnection();
    if (!connection || engine->Attach(kTextxrPaste, connection->HoseToHost()) != 0) return false;
    controller->settings().view = ViewTarget();
    return engine->StartPaste(&controller->settings(), std::string(text, size)) == 0;
}

void CAllEmDoc::PasteClipboardText(const std::string& text) {
    // The selection ends even when there is nothing to paste. It comes first because a selection
    // can hold the session, and the paste should meet a session that is released.
    EndViewSelection();
    if (text.empty()) return;
    // The length of -1 makes PasteText measure the text itself, so a NUL inside the clipboard text
    // ends the paste there. The call is virtual and reaches a document's own way of typing text.
    PasteText(text.c_str(), -1);
}

// ---- replay ------------------------------------------------------------------------------------

void CAllEmDoc::RunReplayCommand() {
    const std::uint16_t language = SessionLanguage();
    std::filesystem::path folder = replay_folder_;
    // The dialog opens in the folder of the last replayed file, or in the host application's
    // folder when this document has replayed nothing yet.
    if (folder.empty()) {
        if (IHostApplication* host = CurrentHostApplication()) folder = host->GetFolder(0, {});
    }
    CLocFileDialog dialog(true, SessionTextsKey(), language, text_id::ReplayTitle, {},
                          LoadText(text_id::ReplayFilter, language), GetView());
    if (!folder.empty()) dialog.setDirectory(QString::fromStdString(folder.string()));
    const QPointer<CVarnBaseView> view(GetView());
    if (dialog.exec() != QDialog::Accepted || !view || IsClosed()) return;
    const std::filesystem::path path = dialog.GetPathName();
    // The folder is remembered before the replay starts, so it is kept even when StartReplay
    // refuses because another replay runs.
    replay_folder_ = path.parent_path();
    if (!path.empty()) StartReplay(path);
}

bool CAllEmDoc::StartReplay(const std::filesystem::path& path) {
    return replay_.Start(path);
}

void CAllEmDoc::StopReplay() {
    replay_.Stop();
}

void CAllEmDoc::Deliver(const std::uint8_t* data, int length, std::stop_token stop) {
    // The road of host data: a script's waits see the replayed bytes first.
    int rest = ProtectedCommReceive(data, length, stop);
    // What a script's lock step kept back is offered again, as the hose would.
    while (rest > 0 && rest <= length) {
        if (!SleepFor(HandoverPause(), stop)) return;
        // The rest is the tail of the buffer, so its start is length minus rest. With 10 bytes and
        // 6 left over, the next offer starts at byte 4; if 2 of those remain, the one after starts
        // at byte 8. A stop during the pause ends the delivery and drops what is left.
        rest = ProtectedCommReceive(data + (length - rest), rest, stop);
    }
}

bool CAllEmDoc::WaitWhileHeld(std::stop_token stop) {
    // The event is a manual-reset one and starts out set, so a session that is not held passes at
    // once. There is no time limit: the wait ends with the release, which gives true, or with the
    // stop request.
    Waitable* released[] = {&not_held_};
    return WaitAny(released, std::nullopt, stop) == 0;
}

void CAllEmDoc::ReplayState(bool replaying) {
    // The status bar and the engine belong to the UI thread.
    PostMessage(CachedViewTarget(),
                Message{RegisterMessage(kWmReplayState), replaying ? 1u : 0u, 0, nullptr});
}

// ---- copy to file --------------------------------------------------------------------------------

void CAllEmDoc::RunCopyToFile() {
    const std::uint16_t language = SessionLanguage();
    CLocFileDialog dialog(false, SessionTextsKey(), language, text_id::CopyToFileTitle, {},
                          LoadText(text_id::CopyToFileFilter, language), GetView());
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    const QStringList filters = dialog.nameFilters();
    // The second filter is preselected when the text offers at least two; otherwise the dialog
    // keeps its own choice.
    if (filters.size() >= 2) dialog.selectNameFilter(filters[1]);
    const QPointer<CVarnBaseView> view(GetView());
    if (dialog.exec() != QDialog::Accepted || !view || IsClosed()) return;
    const std::filesystem::path path = dialog.GetPathName();
    // An empty path ends the command silently. A false from CopyToFile, which is also what the
    // class's default version returns, leads to the message with the path put in place of %s.
    if (path.empty() || CopyToFile(path)) return;
    QString text = LoadText(text_id::CopyToFileFailed, language);
    ShowMessage(text.replace(QStringLiteral("%s"), QString::fromStdString(path.string())),
                mb::Ok | mb::IconExclamation);
}

}  // namespace keswin::session

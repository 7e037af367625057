/*
 * Joins a terminal host to the widget that draws it, and carries commands, keys, printing and
 * script requests between widget, document and host. `AttachHost` hangs callbacks on the display;
 * they look up the document whenever they fire, since there may be none, and `DetachHost` leaves
 * `host_` null again. Methods that need the screen buffer therefore test `host_` and its
 * `display()` first and otherwise do nothing or give a neutral result. The settings dialogs run a
 * modal loop in which the session can close, so a guarded pointer to the view is tested before
 * accepted changes are written back.
 */
#include "framework/textdisp/ui/text_disp_view.h"

#include <QAbstractButton>
#include <QCursor>
#include <QGroupBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTimer>
#include <QVBoxLayout>

#include "framework/emulator/ui/dialog_properties.h"
#include "framework/emulator/ui/emulation_texts.h"
#include "framework/emulator/ui/keyboard_maps_dialog.h"
#include "framework/emulator/ui/mouse_actions_dialog.h"
#include "framework/emulator/ui/popup_keyboard_host.h"
#include "framework/emulator/ui_text.h"
#include "framework/session/keymap_editor_link.h"
#include "framework/session/session_scripting.h"
#include "framework/session/session_texts.h"
#include "framework/textdisp/display_output.h"
#include "framework/textdisp/text_disp_selection.h"
#include "framework/textdisp/ui/glyph_renderer.h"
#include "framework/textdisp/ui/printer_catalogue.h"
#include "framework/textdisp/ui/screen_printer.h"
#include "framework/textdisp/ui/text_disp_doc.h"
#include "framework/textdisp/ui/text_disp_frame_wnd.h"
#include "interfaces/host_application.h"
#include "interfaces/script_converter.h"
#include "interfaces/script_engine.h"
#include "utility/ui/loc_print_dialog.h"
#include "utility/varn_win_app.h"

namespace keswin {

namespace {

// The modifier bits that `GetKeyStateFromFlags` reads: 4, 8 and 16, so a value of 12 means Shift
// with Control. It ignores other bits.
constexpr std::uint32_t kFlagShift = 1u << 2, kFlagControl = 1u << 3, kFlagAlt = 1u << 4;

// Sets the high bit, which marks a key as down in a Windows key-state array, and leaves the other
// bits alone. `key` indexes the array unchecked, so it must stay below 256.
void Press(std::array<std::uint8_t, 256>& state, std::uint16_t key) {
    state[key] |= 0x80;
}

}  // namespace

// The script handlers are connected here and not in `AttachHost`, because they need the document's
// scripting at the moment of a call and no terminal host. The display is a child widget, so Qt
// deletes it with the view.
CTextDispView::CTextDispView(CTextDispDoc* document, QWidget* parent)
    : CAllEmView(document, std::make_unique<ui::QtPrinterCatalogue>(), parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    display_ = new ui::TextDisplayWidget(this);
    layout->addWidget(display_, 1);
    setFocusPolicy(Qt::StrongFocus);
    // Focus given to the view lands in the display, so typing normally starts there;
    // `keyPressEvent` covers the keys that still arrive at the view.
    setFocusProxy(display_);
    ConnectOldScriptHandlers();
}

// The display is a child and dies in the QWidget base destructor, after this class's own members.
// Letting go of the host here keeps the display from holding the host's buffer in between.
CTextDispView::~CTextDispView() {
    DetachHost();
}

// Null when the view has no document or one of another type, so callers test the result before
// using it.
CTextDispDoc* CTextDispView::GetTextDocument() const {
    return dynamic_cast<CTextDispDoc*>(GetDocument());
}

// Returns true when the key is used up, which includes the case where Paste is disabled at the
// moment; false sends the key on its normal way. The modifiers must be exactly Control, so
// Ctrl+Shift+V is not caught.
bool CTextDispView::InterceptPasteKey(const QKeyEvent& event) {
    // Ctrl+V pastes, as the Edit menu says, unless the keyboard map gives it a job.
    if (event.key() != Qt::Key_V || event.modifiers() != Qt::ControlModifier || !host_) return false;
    ModifierState control;
    control.left_ctrl = true;
    // A made-up key-down with the left Control held is put to the keyboard map. A non-zero answer
    // means that the map takes the key itself.
    CKey key = CKey::Make(wm::KeyDown, 'V', 0x2F, false, control);
    if (host_->keyboard().PreTranslateKey(&key) != 0) return false;
    CTextDispDoc* document = GetTextDocument();
    ui::CommandState state;
    // Paste runs under the same condition as the menu entry: the document must know the command
    // and report it enabled.
    if (document && document->OnUpdateCommand(session::emulator_command::Paste, state) && state.enabled)
        document->OnCommand(session::emulator_command::Paste);
    return true;
}

void CTextDispView::keyPressEvent(QKeyEvent* event) {
    // Keys that reach the view itself (its frame had the focus) take the same way as the display's.
    if (InterceptPasteKey(*event)) {
        // An accepted key event does not travel on to the parent widget.
        event->accept();
        return;
    }
    CAllEmView::keyPressEvent(event);
}

// Asks the document at each use and keeps no pointer, as the popup belongs to the document and can
// be absent.
CPopupKeyboardHost* CTextDispView::PopupKeyboard() const {
    CTextDispDoc* document = GetTextDocument();
    return document ? document->GetPopupKeyboard() : nullptr;
}

// Attaching the present host again changes nothing, a different host replaces it, and null only
// detaches. The old host is let go before the new one is stored, because `DetachHost` ends by
// setting `host_` to null.
void CTextDispView::AttachHost(CTextDispHost* host) {
    if (host == host_ || !display_) return;
    DetachHost();
    host_ = host;
    if (!host_) return;
    host_->SetKeymapSite(display_);
    display_->SetBuffer(host_->display());
    // The cast yields null when the view's handler is not a `CTextDispMouse`; the display then
    // gets no mouse handler.
    display_->SetMouseHandler(dynamic_cast<CTextDispMouse*>(MouseHandler()));
    display_->SetToggleTime(ToggleInterval());
    // Keys typed in the display go from here to the document's `ReceiveDisplayKey`; without a
    // document they are dropped.
    display_->SetKeyReceiver([this](CKey& key) {
        // A system character (Alt+letter) is the menu bar's and never becomes a key.
        if (key.message == wm::SysChar) return;
        if (CTextDispDoc* document = GetTextDocument()) document->ReceiveDisplayKey(key);
    });
    display_->SetKeyInterceptor([this](const QKeyEvent& event) { return InterceptPasteKey(event); });
    display_->SetWheelReceiver([this](int delta) {
        // The program's wheel setting, where one page scrolls a screen's height.
        WheelScroll(delta, ScreenRows());
    });
    display_->SetButtonReceiver([this](int code) {
        CTextDispDoc* document = GetTextDocument();
        if (session::CSessionScripting* scripting = document ? document->GetScripting() : nullptr)
            scripting->OnKeyState(code);
    });
    // True keeps the key for the terminal, false leaves it to the menu. `ClaimsKey` applies the
    // same rule when the display has the focus, so the two must stay in step.
    display_->SetKeyClaim([this](std::uint16_t virtual_key, const ModifierState& modifiers) {
        return !LeavesKeyToMenu(virtual_key, modifiers);
    });
    // A length of 0 makes `PasteText` read up to the NUL, so text after an embedded NUL would not
    // be typed.
    display_->SetTextReceiver([this](const std::string& text) {
        if (CTextDispDoc* document = GetTextDocument()) document->PasteText(text.c_str(), 0);
    });
    display_->SetMacroRunner([this](const std::string& name) { return RunSessionMacro(name); });
    display_->SetHoldReceiver([this](bool hold) {
        if (CTextDispDoc* document = GetTextDocument()) document->OnHoldState(hold);
    });
    // Only `SizedText` is called. The frame's `FitText` would ask the buffer for yet another
    // layout, while this one has just been reported.
    display_->SetLayoutReceiver([this] {
        if (auto* frame = dynamic_cast<CTextDispFrameWnd*>(GetParentFrame())) frame->SizedText();
    });
    // `host_` is read when the caret moves and is not captured as a copy, so a replaced or
    // detached host is not used here.
    display_->SetCaretReceiver([this] {
        CTextDispDoc* document = GetTextDocument();
        if (!document || !host_ || !host_->display()) return;
        const CTextDispPos cursor = host_->display()->cursor();
        document->ShowCursorPosition(cursor.row, cursor.column);
    });
}

// False covers an empty name, a session without a script engine, a macro already running, an
// unknown macro and a run that the engine reports as failed (0). Only the running macro also shows
// a message.
bool CTextDispView::RunSessionMacro(const std::string& name) {
    CTextDispDoc* document = GetTextDocument();
    IVBAScript* script = document ? document->GetSessionScript() : nullptr;
    if (name.empty() || !script) return false;
    // One macro at a time: the mouse does not start a second one.
    if (script->IsMacroRunning()) {
        if (display_) display_->ShowMessage(texts::AnotherMacroActive);
        return false;
    }
    // The null arguments leave out the details of the macro; only whether it exists matters here.
    if (!script->FindMacro(name, nullptr, nullptr, nullptr)) return false;
    int done = 0;
    return script->RunMacro(name, 1, &done) != 0;
}

// Gives the display three handlers for old scripts: one turns a name into a file path, one
// converts script text, and one stores the result as a session macro. Each reports an absent
// scripting host as a plain failure.
void CTextDispView::ConnectOldScriptHandlers() {
    if (!display_) return;
    // The session's scripting host finds, converts and keeps them.
    const auto scripting = [this]() -> session::CSessionScripting* {
        // Looked up at each call, because the handlers are set in the constructor and stay on the
        // display whatever host is attached.
        CTextDispDoc* document = GetTextDocument();
        return document ? document->GetScripting() : nullptr;
    };
    display_->SetOldScriptHandlers(
        [scripting](std::string_view name) -> std::optional<std::filesystem::path> {
            session::CSessionScripting* host = scripting();
            std::filesystem::path path;
            if (!host || !host->GetVSLPathFromName(std::filesystem::path(std::string(name)), &path, false))
                return std::nullopt;
            // With an error code the check does not throw on a file system error. A missing file
            // or a directory gives no path, just as an unknown name does.
            std::error_code error;
            return std::filesystem::is_regular_file(path, error) ? std::optional(path) : std::nullopt;
        },
        [scripting](const std::string& text) -> std::optional<std::string> {
            // Without a session script there is nowhere to keep the macro: the action stays.
            session::CSessionScripting* host = scripting();
            if (!host || !host->GetSessionScript()) return std::nullopt;
            IScriptConverter* converter = host->GetVslEngine();
            if (!converter) return std::nullopt;
            std::string converted;
            // A failed conversion gives no text at all, so a half-filled result cannot be stored
            // as a macro.
            if (Failed(converter->Convert(text, &converted, 0))) return std::nullopt;
            return converted;
        },
        [scripting](std::string_view name, const std::string& text) {
            session::CSessionScripting* host = scripting();
            IVBAScript* script = host ? host->GetSessionScript() : nullptr;
            if (!script) return false;
            // Storing under a name that exists replaces that macro's text, so converting the same
            // script twice does not try to add a second macro of that name.
            if (script->FindMacro(name, nullptr, nullptr, nullptr))
                return script->ReplaceMacroText(name, text) != 0;
            return script->AddMacro(name, {}, &text) != 0;
        });
}

// With the focus in the display, the `modifiers` argument is ignored in favour of the ones the
// display tracked; otherwise the base class decides with the argument.
bool CTextDispView::ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const {
    // The display saw the modifiers go down; the view did not.
    if (display_ && display_->hasFocus()) return !LeavesKeyToMenu(virtual_key, display_->keys().Modifiers());
    return CAllEmView::ClaimsKey(virtual_key, modifiers);
}

// The document owns the host and the view holds a bare pointer, so this has to run before the host
// is destroyed. It may run with no host attached, as it does on the first `AttachHost`.
void CTextDispView::DetachHost() {
    if (display_) {
        display_->SetKeyReceiver(nullptr);
        display_->SetKeyClaim(nullptr);
        display_->SetButtonReceiver(nullptr);
        display_->SetWheelReceiver(nullptr);
        display_->SetTextReceiver(nullptr);
        display_->SetMacroRunner(nullptr);
        display_->SetMouseHandler(nullptr);
        display_->SetLayoutReceiver(nullptr);
        display_->SetCaretReceiver(nullptr);
        // The buffer goes after the layout and caret receivers, so that a notification raised by
        // losing it has no receiver to call.
        display_->SetBuffer(nullptr);
    }
    host_ = nullptr;
}

// The host is attached first, so that whatever the base class does through the view's virtual
// methods already finds a screen.
void CTextDispView::OnInitialUpdate() {
    if (CTextDispDoc* document = GetTextDocument()) AttachHost(document->GetHost());
    CAllEmView::OnInitialUpdate();
}

// Focus that does arrive at the view itself is passed on to the display once the base class has
// seen it.
void CTextDispView::focusInEvent(QFocusEvent* event) {
    CAllEmView::focusInEvent(event);
    if (display_) display_->setFocus(Qt::OtherFocusReason);
}

// True implies that both `host_` and its buffer exist. `OnCommand` relies on this when it uses
// them with no further test.
bool CTextDispView::DisplayActive() const {
    return host_ && host_->display() && host_->active();
}

bool CTextDispView::HasSelection() const {
    return host_ && host_->display() && host_->display()->GetSelection().has_selection();
}

std::intptr_t CTextDispView::HandleMessage(Message& message) {
    // The id of a registered message is known only at run time, so it cannot be a `case` label; it
    // is registered once, on the first call.
    static const MessageId client_command = RegisterMessage(emulator_message::kClientCommand);
    if (message.id != client_command) return CAllEmView::HandleMessage(message);
    // Values 1 and 2 both clear the screen. A value outside 1 to 5 does nothing, but still counts
    // as handled and is not passed to the base class.
    switch (message.wparam) {
        case 1:
        case 2:
            OnCommand(textdisp_command::ClearScreen);
            break;
        case 3:
            PrintScreen(ui::ScreenPrinter::Direct);
            break;
        case 4:
            if (CTextDispDoc* document = GetTextDocument()) document->SendBreak();
            break;
        case 5:
            OnCommand(textdisp_command::ResetTerminal);
            break;
        default:
            break;
    }
    return 0;
}

// The result says whether the id is known here, not whether anything happened: clearing the screen
// without a host still returns true. Other ids go to the base class.
bool CTextDispView::OnCommand(unsigned id) {
    namespace command = textdisp_command;
    CTextDispBuffer* buffer = host_ ? host_->display() : nullptr;
    switch (id) {
        case command::Emulation:
            ShowEmulationProperties(-1);
            return true;
        case command::ChangeColors:
            ShowEmulationProperties(CDialogProperties::ColorsTab);
            return true;
        case command::ChangeFonts:
            ShowEmulationProperties(CDialogProperties::FontsTab);
            return true;
        case command::VelkorMouse:
            ShowMouseActions();
            return true;
        case session::emulator_command::KeyboardMaps:
            ShowKeyboardMaps();
            return true;
        case command::ClearHistory:
            if (buffer) buffer->ClearHistory();
            return true;
        case command::ClearScreen:
            if (DisplayActive()) host_->ClearScreen();
            return true;
        case command::Copy:
            if (display_) display_->CopySelection(false);
            return true;
        case command::CopyTable:
            if (display_) display_->CopySelection(true);
            return true;
        case command::CopyScreenToHistory:
            if (buffer) buffer->CopyScreenToScrollBack();
            return true;
        case command::SelectAll:
            if (buffer) buffer->GetSelection().SelectAll();
            return true;
        case command::SelectScreen:
            if (DisplayActive()) buffer->GetSelection().SelectScreen();
            return true;
        case command::ResetTerminal:
            // An active display does not imply an engine, so the engine is tested on its own.
            if (DisplayActive() && host_->active_engine()) host_->active_engine()->ResetKey();
            return true;
        case command::ToggleWide:
            if (buffer) buffer->ToggleWideDisplay();
            return true;
        case command::TogglePopup:
            if (CPopupKeyboardHost* popup = PopupKeyboard()) popup->ToggleKeyboard();
            return true;
        case command::TogglePopupSize:
            if (CPopupKeyboardHost* popup = PopupKeyboard()) popup->SetKeyboardSize(-1);
            return true;
        default:
            return CAllEmView::OnCommand(id);
    }
}

// Decides whether each command is offered, on conditions close to the tests in `OnCommand`; a new
// command needs an entry in both. Returning true means that the id is known and `state` is filled
// in.
bool CTextDispView::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    namespace command = textdisp_command;
    CTextDispBuffer* buffer = host_ ? host_->display() : nullptr;
    // True when rows have scrolled off above the screen: with `oldest` 0 and `top` 50 there is
    // history, with both equal there is none.
    const bool history_above = buffer && buffer->page().oldest < buffer->page().top;
    switch (id) {
        case command::Emulation:
        case command::ChangeColors:
        case command::ChangeFonts:
            state.enabled = SheetPersonality() != nullptr && host_ != nullptr;
            return true;
        case command::VelkorMouse:
            state.enabled = MouseHandler() != nullptr;
            return true;
        case session::emulator_command::KeyboardMaps:
        case command::ToggleWide:
            state.enabled = true;
            return true;
        case command::ClearHistory:
        case command::SelectAll:
            state.enabled = history_above;
            return true;
        case command::ClearScreen:
        case command::SelectScreen:
        case command::ResetTerminal:
            state.enabled = DisplayActive();
            return true;
        case command::Copy:
        case command::CopyTable:
        case command::CopyToFile:
            // `CopyToFile` gets its state here along with the copy commands, though `OnCommand`
            // leaves running it to the base class.
            state.enabled = HasSelection();
            return true;
        case command::CopyScreenToHistory:
            // The page keeps history at all; the first screen may be copied before any scrolled.
            state.enabled = buffer && buffer->page().scroll_back.history_rows > 0;
            return true;
        case command::TogglePopup: {
            CPopupKeyboardHost* popup = PopupKeyboard();
            state.enabled = popup != nullptr;
            state.checked = popup && popup->IsKeyboardOpen();
            return true;
        }
        case command::TogglePopupSize: {
            CPopupKeyboardHost* popup = PopupKeyboard();
            // The size can change only while the popup keyboard is open, whereas showing or hiding
            // it needs just a popup.
            state.enabled = popup && popup->IsKeyboardOpen();
            return true;
        }
        default:
            return CAllEmView::OnUpdateCommand(id, state);
    }
}

// Returns 1 when there is no display to draw with. Without a host the row offset is 0 and the
// glyph can still be rendered.
int CTextDispView::OnGetFont(GlyphRequest* request) {
    if (!display_) return 1;
    const int row_offset = host_ && host_->display() ? host_->display()->line_mode_row_offset() : 0;
    return ui::RenderGlyphRequest(display_->cell_painter(), row_offset, request);
}

// Edits copies of the options, colours, keyboard, printer and engine settings, so a cancelled
// sheet changes nothing. False also means that something needed was absent or that the host
// changed meanwhile.
bool CTextDispView::ShowEmulationProperties(int page) {
    const EmulationSheetPersonality* personality = SheetPersonality();
    CTextDispBuffer* buffer = host_ ? host_->display() : nullptr;
    CTextDispDoc* document = GetTextDocument();
    if (!personality || !buffer || !document) return false;
    EmulationTerminalSettings terminal;
    TabStopBlock stops{};
    // The last argument gives the direction: false reads the engine's settings into the two
    // records, true further down writes them back.
    if (!ExchangeEngineSettings(terminal, stops, false)) return false;
    CTextDispOptions options = buffer->options();
    CKeyboardOptions keyboard = *host_->keyboard().GetKeyboardOptions();
    CTextDispColors colors = buffer->colors();
    CTextDispPrintSettings printer = host_->print_settings();
    EmulationRecords records{&options, &terminal, &keyboard, &stops,
                             &colors,  &printer,  buffer,    document->IsConnected()};
    const QPointer<CTextDispView> self(this);
    // Afterwards `self` has to be tested first, because `host_` is a member of a view that may be
    // gone, and `document` is used only once the view is known to live. A different host or buffer
    // also drops the edits.
    if (!RunEmulationProperties(*personality, records, page, window())) return false;
    // The session may have closed while the sheet was open.
    if (!self || host_ != document->GetHost() || !host_ || host_->display() != buffer) return false;
    buffer->options() = options;
    buffer->colors() = colors;
    *host_->keyboard().GetKeyboardOptions() = keyboard;
    host_->print_settings() = printer;
    ExchangeEngineSettings(terminal, stops, true);
    // Comes after all the records are written, so that the host applies the complete new set at
    // once.
    host_->ApplySettings();
    document->SetModifiedFlag(true);
    return true;
}

std::span<const std::uint32_t> CTextDispView::OfferedMouseActions() const {
    // Static storage, because the returned span only points at the array and must stay valid after
    // the call.
    static constexpr std::uint32_t kOffered[] = {mouseaction::None,       mouseaction::TypeWordAsKey,
                                                 mouseaction::MoveCursor, mouseaction::TypeEnter,
                                                 mouseaction::RunMacro,   mouseaction::PopupMenu};
    return kOffered;
}

bool CTextDispView::ShowMouseActions() {
    CNamedActionMap* handler = MouseHandler();
    CTextDispDoc* document = GetTextDocument();
    if (!handler || !document) return false;
    const std::string key(document->GetPersonality().resource_key);
    CMouseActionsDialog dialog(handler, OfferedMouseActions(), false, document->GetSessionScript(), key,
                               GetUILanguage(), window());
    const QPointer<CTextDispView> self(this);
    // The dialog works on `handler` directly, so its choices are committed only if the view still
    // lives and still uses that same handler. `self` is tested before `MouseHandler()`, which
    // needs a living view.
    if (dialog.exec() != QDialog::Accepted || !self || MouseHandler() != handler) return false;
    dialog.CommitActions();
    document->SetModifiedFlag(true);
    return true;
}

bool CTextDispView::ShowKeyboardMaps() {
    CTextDispDoc* document = GetTextDocument();
    if (!document) return false;
    const std::string key(document->GetPersonality().resource_key);
    // The texts are registered under the resource key before the dialog with the same key is
    // built.
    RegisterEmulationTexts(key, {});
    // Edit and New open the session's keyboard map editor, when it could be created.
    session::CKeymapEditorLink* link = document->GetKeymapEditorLink();
    CKeyboardMapsDialog dialog(link ? link->editor() : nullptr, KeyboardMapMode(), key, GetUILanguage(),
                               window());
    dialog.document = document;
    dialog.SetMapPath(document->GetAuxiliaryKeymap());
    QPointer<CTextDispView> self(this);
    // Takes effect while the dialog is still open, so cancelling afterwards does not bring the
    // deleted map back into use.
    dialog.map_deleted = [self, document] {
        if (self) document->SetAuxiliaryKeymap({});
    };
    // Locations: the program's options on their Folders page (the third).
    if (CurrentVarnWinApp())
        dialog.open_locations = [self] {
            // The application is looked up again at the click, since it may have gone after the
            // dialog was set up. Pages count from 0, so 2 is the third.
            if (CVarnWinApp* host = CurrentVarnWinApp(); host && self) host->ShowOptionsDialog(self->Id(), 2);
        };
    if (dialog.exec() != QDialog::Accepted || !self || !dialog.Changed()) return false;
    // A map that the document does not accept leaves it unmarked, so the session is not flagged as
    // modified for a change that failed.
    if (!document->SetAuxiliaryKeymap(dialog.MapPath().string())) return false;
    document->SetModifiedFlag(true);
    return true;
}

// A direct print with a printer at hand skips the dialog; otherwise the user chooses first. False
// means no screen, a cancelled dialog, a session that closed or changed its host, or a print that
// was refused or failed.
bool CTextDispView::PrintScreen(int kind) {
    if (!host_ || !host_->display()) return false;
    CTextDispBuffer* buffer = host_->display();
    QPrinter device(QPrinter::HighResolution);
    // The session prints on its own printer while the machine still has it.
    const bool own_printer = Printer().Available();
    // Without this the QPrinter keeps the system's default printer.
    if (own_printer) device.setPrinterName(QString::fromStdString(Printer().device()));
    // Without a printer the dialog still offers a file; a direct print then asks too.
    if (kind != ui::ScreenPrinter::Direct || (!own_printer && QPrinterInfo::defaultPrinter().isNull())) {
        const bool history = CanPrintHistory();
        // The view owns the dialog, so that a session that closes while it is open takes it along.
        // It speaks the session's language, and its help is the suite's.
        const QPointer<CTextDispView> self(this);
        CTextDispDoc* document = GetTextDocument();
        // Printed to a file, the screen goes into one named for the session.
        if (document)
            device.setDocName(document->GetPathName().empty()
                                  ? document->GetTitle()
                                  : QString::fromStdString(document->GetPathName().stem().string()));
        // Made on the heap and held by a guarded pointer: as a child of the view it can be deleted
        // inside `exec()`, which a dialog on the stack would not survive.
        const QPointer<CLocPrintDialog> dialog =
            new CLocPrintDialog(&device, host_->personality().resource_key,
                                document ? document->SessionLanguage() : GetUILanguage(), 0, this);
        dialog->SetPrintDialogHelp(emulation_text::DialogHelpFile, 0);
        dialog->setOption(QAbstractPrintDialog::PrintSelection, HasSelection() && CanPrintSelection());
        dialog->setOption(QAbstractPrintDialog::PrintPageRange, false);
        // "All" is the screen with its history, the current page the screen alone.
        dialog->setOption(QAbstractPrintDialog::PrintCurrentPage, history);
        // Where the dialog has them, the range buttons say what they print and no page numbers are
        // asked for; once it shows, as it lays them out itself when it opens.
        QTimer::singleShot(0, dialog, [dialog, history] {
            // Finds Qt's own print dialog group by its object name. Where the platform shows a
            // native dialog there is no such group, and nothing is relabelled.
            QGroupBox* range =
                dialog ? dialog->findChild<QGroupBox*>(QStringLiteral("gbPrintRange")) : nullptr;
            if (!range) return;
            // "All" is labelled as screen and history when history can be printed, else as the
            // screen alone. Any child that is not one of the three named choices, such as a page
            // number field, is hidden.
            for (QWidget* child : range->findChildren<QWidget*>()) {
                const QString name = child->objectName();
                if (name == QLatin1String("printAll"))
                    static_cast<QAbstractButton*>(child)->setText(
                        QString::fromStdString(LoadText(history ? texts::ScreenAndHistory : texts::Screen)));
                else if (name == QLatin1String("printCurrentPage"))
                    static_cast<QAbstractButton*>(child)->setText(
                        QString::fromStdString(LoadText(texts::Screen)));
                else if (name != QLatin1String("printSelection"))
                    child->hide();
            }
        });
        const int answer = dialog->exec();
        // Both can be gone after the modal loop, so they are tested before the dialog is asked for
        // its range.
        if (!self || !dialog) return false;
        // Read before the dialog is handed to `deleteLater`.
        const QAbstractPrintDialog::PrintRange range = dialog->printRange();
        dialog->deleteLater();
        // `buffer` was taken before the dialog opened, so it may be used further only if it is
        // still the host's buffer.
        if (answer != QDialog::Accepted || host_ == nullptr || host_->display() != buffer) return false;
        // A direct print that had to ask for want of a printer stays direct, whatever range was
        // chosen; other kinds follow the range.
        if (kind != ui::ScreenPrinter::Direct) kind = ui::ScreenPrinter::KindForRange(range, history);
        // The printer picked becomes the session's.
        if (device.outputFormat() == QPrinter::NativeFormat &&
            Printer().SetFromPrinter(device.printerName().toStdString()))
            OnPrinterChanged(Printer());
    }
    ui::ScreenPrinter printer(*buffer);
    printer.UseSettings(host_->print_settings());
    printer.alternate_size = host_->IsAlternateSize();
    const QPointer<CTextDispView> view(this);
    // Guarded, because the printer reports its state through this callback and the view may have
    // closed by then.
    printer.show_pane = [view](int state) {
        if (CTextDispDoc* document = view ? view->GetTextDocument() : nullptr)
            document->ShowPrinterPane(state);
    };
    if (kind == ui::ScreenPrinter::Direct) {
        // A direct print has to be queued first; if that is refused, nothing is printed.
        if (!printer.QueueScreenPrint(0, false)) return false;
    }
    return printer.PrintScreen(kind, device);
}

void CTextDispView::RedrawScreen() {
    if (!host_ || !host_->display()) return;
    // The relayout is requested before the update, so that the update works from a fresh layout
    // and not from the old one.
    host_->display()->RequestFullRelayout();
    host_->display()->UpdateView(true, false);
}

std::optional<std::string> CTextDispView::GetSelectedText() {
    // No value means that there is no screen to ask; otherwise the answer is the selection's own.
    if (!host_ || !host_->display()) return std::nullopt;
    return host_->display()->GetSelection().GetSelectedText(false);
}

std::optional<std::string> CTextDispView::GetScreenText() {
    if (!host_ || !host_->display()) return std::nullopt;
    return host_->display()->GetSelection().GetScreenText(false);
}

int CTextDispView::SetHotlinkHighlight(int kind, int row, int first, int last) {
    return host_ && host_->display() ? host_->display()->MarkHotLinks(kind, row, first, last) : 0;
}

int CTextDispView::HotlinkHitTest(int* row, int* column) {
    if (!host_ || !host_->display() || !display_) return 0;
    // The hit test takes coordinates inside the display widget, so the global pointer position is
    // mapped first. It uses where the pointer is now, not where it was at some earlier event.
    const QPoint point = display_->mapFromGlobal(QCursor::pos());
    return host_->display()->HotLinkAt(point.x(), point.y(), row, column);
}

// Clears all 256 entries, then marks the general Shift, Control and Alt keys. Flags of 12 give
// 0x80 for Shift and Control and 0 elsewhere; the separate left and right entries stay 0.
void CTextDispView::GetKeyStateFromFlags(std::array<std::uint8_t, 256>& state, std::uint32_t flags) {
    state.fill(0);
    if (flags & kFlagShift) Press(state, vk::Shift);
    if (flags & kFlagControl) Press(state, vk::Control);
    if (flags & kFlagAlt) Press(state, vk::Menu);
}

void CTextDispView::ScrollView(int code, int count) {
    if (host_ && host_->display()) host_->display()->OnVScroll(code, count);
}

// Also the page height for the wheel receiver; 0 while there is no screen.
int CTextDispView::ScreenRows() const {
    return host_ && host_->display() ? host_->display()->visible_rows() : 0;
}

void CTextDispView::MarkScreenChanged() {
    if (display_) display_->MarkScreenChanged();
}

void CTextDispView::SimulateLockKey(LockKey key, int interval) {
    if (display_) display_->ScheduleLockPress(key, interval);
}

bool CTextDispView::SendMail(const std::string& address) {
    return display_ && display_->SendMail(address);
}

void CTextDispView::SendString(const std::string& text) {
    // The document takes a C string without a length, so text after an embedded NUL is not sent.
    if (CTextDispDoc* document = GetTextDocument()) document->SendString(text.c_str());
}

}  // namespace keswin

/*
 * Turns window messages, menu commands and client keys into calls on the session's document, the
 * mouse helper, the printer selection and the frame title. HandleMessage is the hub, and what it
 * doesn't know goes on to the base view. The document is looked up by a cast at each use and can
 * be null, in which case the action is dropped. State set in one place steers another: the toggle
 * time read from the settings governs RequestLockKey, the desktop's wheel setting governs
 * WheelScroll, and the saved title links the two transfer-title messages.
 */
#include "framework/emulator/ui/all_em_view.h"

#include "framework/session/all_em_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/session_messages.h"
#include "interfaces/config.h"
#include "interfaces/host_application.h"
#include "platform/text.h"
#include "platform/ui/key_translator.h"
#include "platform/ui/status_host.h"

#include <QApplication>
#include <QStatusBar>
#include <QStyleHints>

namespace keswin {

namespace {

constexpr int kForcedToggleInterval = 100;
constexpr int kWheelNotch = 120;
constexpr int kCaptionBuffer = 80;

// These ids are obtained at run time and cannot be case labels, so HandleMessage compares them
// with if before its switch over the constant ids.
struct MessageIds {
    MessageId comm_receive = RegisterMessage(session::kWmCommReceive);
    MessageId num_lock = RegisterMessage(emulator_message::kSimulateNumLock);
    MessageId scroll_lock = RegisterMessage(emulator_message::kSimulateScrollLock);
    MessageId caps_lock = RegisterMessage(emulator_message::kSimulateCapsLock);
    MessageId update_highlight = RegisterMessage(emulator_message::kUpdateHighlight);
    MessageId key_virt = RegisterMessage(emulator_message::kKeyVirt);
    MessageId key_char = RegisterMessage(emulator_message::kKeyChar);
    MessageId get_font = RegisterMessage(emulator_message::kGetFont);
    MessageId button_press = RegisterMessage(emulator_message::kButtonPress);
    MessageId wheel_roll = RegisterMessage(emulator_message::kWheelRoll);
    MessageId replay_state = RegisterMessage(session::kWmReplayState);
};

// The ids are registered on the first call and then kept for the life of the program.
const MessageIds& Ids() {
    static const MessageIds ids;
    return ids;
}

/// Navigation keys that a keyboard reports with the extended bit: Page Up to Down arrow, Insert,
/// Delete. 41-44 (Select, Print, Execute, Snapshot) are not.
bool IsExtendedClientKey(std::uint32_t key) {
    return (key >= 33 && key <= 40) || key == 45 || key == 46;
}

}  // namespace

// printer_ gets a plain pointer into printers_, which owns the catalogue. Members are initialised
// in the order of their declaration, so printers_ has to be declared before printer_.
CAllEmView::CAllEmView(session::CAllEmDoc* document, std::unique_ptr<PrinterCatalogue> printers,
                       QWidget* parent)
    : CVarnBaseView(document, parent), printers_(std::move(printers)), printer_(printers_.get()) {
    // The desktop's lines a notch; a negative setting (one page a notch) scrolls a screen.
    const auto wheel_lines = [this] {
        const int lines = QApplication::styleHints()->wheelScrollLines();
        wheel_lines_ = lines < 0 ? -1 : lines;
    };
    // The direct call fetches the present value, since the signal only reports later changes.
    // Naming this as the receiver ends the connection when the view is destroyed.
    wheel_lines();
    connect(QApplication::styleHints(), &QStyleHints::wheelScrollLinesChanged, this, wheel_lines);
}

CAllEmView::~CAllEmView() = default;

session::CAllEmDoc* CAllEmView::GetEmulatorDocument() const {
    return dynamic_cast<session::CAllEmDoc*>(GetDocument());
}

// One Int call serves both directions, with value holding the stored setting when writing and 0
// before reading. A negative time is read as 0, which makes RequestLockKey refuse unforced
// requests. With a null config the keymap part is skipped, but the printer selection is still
// called.
int CAllEmView::ExchangeKeymapSettings(IConfigReadWrite* config) {
    if (config) {
        config->SelectSection("Keymap");
        int value = config->IsWriteMode() ? toggle_setting_ : 0;
        config->Int("ToggleTime", &value);
        if (!config->IsWriteMode()) {
            toggle_setting_ = value < 0 ? 0 : value;
            toggle_interval_ = toggle_setting_;
        }
    }
    const int changed = printer_.ExchangeSettings(config);
    if (changed) OnPrinterChanged(printer_);
    return changed;
}

// An interval of 0 means that toggling is off. A forced request then still goes through with 100,
// while a set interval such as 250 is used whether forced or not.
bool CAllEmView::RequestLockKey(LockKey key, bool force) {
    int interval = toggle_interval_;
    if (interval == 0 && !force) return false;
    if (interval == 0) interval = kForcedToggleInterval;
    SimulateLockKey(key, interval);
    return true;
}

// Counts whole notches: with 3 lines a notch, a delta of 240 gives 3 * 2 = 6 lines with code 18,
// and -120 gives 3 lines with code 19. The setting -1 takes the screen's rows as the lines a
// notch.
void CAllEmView::WheelScroll(int delta, int screen_rows) {
    const int lines = wheel_lines_ == -1 ? screen_rows : wheel_lines_;
    const int count = lines * (delta / kWheelNotch);
    if (count > 0) ScrollView(18, count);
    if (count < 0) ScrollView(19, -count);
}

// Shortens the title, not the percentage, to stay within 79 characters: at 50 percent the tail
// takes 7, which leaves 72. The lower bound of 0 matters because QString::left returns the whole
// string for a negative length.
QString CAllEmView::ProgressTitle(const QString& title, int percent) {
    const QString tail = QStringLiteral(" (%1%) ").arg(percent);
    const int room = kCaptionBuffer - 1 - static_cast<int>(tail.size());
    return title.left(std::max(room, 0)) + tail;
}

// The high word holds the virtual key and the low word the modifier flags. For 0x00210000 the key
// is 33, Page Up, so lParam becomes 0x01000001: repeat count 1 plus the extended bit 24. A
// character follows as a second message with the same key state, in the order in which Windows
// reports a typed key.
void CAllEmView::SendClientKey(std::uint32_t flags_and_key, std::optional<std::uint32_t> character) {
    session::CAllEmDoc* document = GetEmulatorDocument();
    if (!document) return;
    CKey key;
    key.wParam = (flags_and_key >> 16) & 0xFFFF;
    key.lParam = 1;
    if (IsExtendedClientKey(key.wParam)) key.lParam |= 1 << 24;
    key.message = wm::KeyDown;
    GetKeyStateFromFlags(key.keyState, flags_and_key & 0xFFFF);
    document->KeyboardReceive(&key);
    if (!character) return;
    CKey typed;
    typed.wParam = *character;
    typed.lParam = 1;
    typed.message = wm::Char;
    typed.keyState = key.keyState;
    document->KeyboardReceive(&typed);
}

std::intptr_t CAllEmView::HandleMessage(Message& message) {
    const MessageIds& ids = Ids();
    if (message.id == ids.comm_receive) {
        // Always reaches the document, which completes the block, so no host-data thread waits on.
        const std::intptr_t result = CVarnBaseView::HandleMessage(message);
        MarkScreenChanged();
        return result;
    }
    if (message.id == ids.num_lock || message.id == ids.scroll_lock || message.id == ids.caps_lock) {
        const LockKey key = message.id == ids.num_lock      ? LockKey::NumLock
                            : message.id == ids.scroll_lock ? LockKey::ScrollLock
                                                            : LockKey::CapsLock;
        RequestLockKey(key, message.wparam != 0);
        return 0;
    }
    if (message.id == ids.replay_state) {
        if (auto* document = dynamic_cast<session::CAllEmDoc*>(GetDocument())) {
            // A replay message can still arrive while the document closes, and is then dropped.
            if (document->GetState() != session::DocState::Closing)
                document->OnReplayState(message.wparam != 0);
        }
        return 0;
    }
    if (message.id == ids.update_highlight) {
        MarkScreenChanged();
        return 0;
    }
    if (message.id == ids.key_virt || message.id == ids.key_char) {
        // Both messages pack key and flags into lparam; only the character form also uses wparam.
        const auto flags = static_cast<std::uint32_t>(message.lparam);
        SendClientKey(flags, message.id == ids.key_char
                                 ? std::optional<std::uint32_t>(message.wparam & 0xFFFF)
                                 : std::nullopt);
        return 0;
    }
    if (message.id == ids.get_font) {
        GlyphRequest** request = message.Get<GlyphRequest*>();
        return OnGetFont(request ? *request : nullptr);
    }
    if (message.id == ids.button_press) return 0;  // no button palette in this program
    if (message.id == ids.wheel_roll) {
        // The cast through the signed type keeps a negative roll negative, which WheelScroll needs
        // to choose the direction.
        WheelScroll(static_cast<int>(static_cast<std::intptr_t>(message.wparam)), ScreenRows());
        return 0;
    }
    const std::string* text = message.Get<std::string>();
    switch (message.id) {
        case emulator_message::kExtSendString:
            return text ? messages_.SendString(*text) : 0;
        case emulator_message::kExtLoadButtons:
            return text ? messages_.LoadButtons(*text) : 0;
        case emulator_message::kExtSetStatusText:
            return messages_.SetStatusText(message.wparam != 0, text ? text->c_str() : nullptr);
        case emulator_message::kExtRedraw:
            return messages_.Redraw();
        case emulator_message::kExtButtonsOp:
            return messages_.ButtonsOp();
        case emulator_message::kExtRefreshButtons:
            return messages_.RefreshButtons();
        case emulator_message::kXferProgressTitle: {
            session::CVarnBaseFrame* frame = GetFrame();
            if (frame && frame->isMinimized()) {
                // The title is saved only while none is held, so repeated progress messages build
                // on the same title and the restore message has it to put back.
                if (saved_title_.isEmpty() && GetDocument()) saved_title_ = GetDocument()->GetTitle();
                frame->setWindowTitle(ProgressTitle(saved_title_, static_cast<int>(message.wparam)));
            }
            return 1;
        }
        case emulator_message::kXferRestoreTitle:
            // An empty saved title means that no progress title was set, so the window is left
            // alone. Clearing it lets the next transfer save afresh.
            if (!saved_title_.isEmpty()) {
                if (session::CVarnBaseFrame* frame = GetFrame()) frame->setWindowTitle(saved_title_);
                saved_title_.clear();
            }
            return 1;
        default:
            return CVarnBaseView::HandleMessage(message);
    }
}

bool CAllEmView::IsOnline() {
    session::CAllEmDoc* document = GetEmulatorDocument();
    return document && document->IsOnline();
}

void CAllEmView::SendString(const std::string& text) {
    if (session::CAllEmDoc* document = GetEmulatorDocument()) document->AddText(text.c_str());
}

void CAllEmView::ProcessReceivedData(const std::string& bytes) {
    // Shown as if the host had sent it, but without completing any host buffer that waits.
    if (session::CAllEmDoc* document = GetEmulatorDocument())
        document->EchoText(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
}

// QString::fromStdString expects UTF-8, hence the conversion from code page 1252. Without a status
// bar the text is dropped.
void CAllEmView::SetStatusText(const std::string& text) {
    // An empty text brings back the idle prompt, which is an empty message here.
    if (QStatusBar* bar = ui::StatusBarHost()) {
        if (text.empty())
            bar->clearMessage();
        else
            bar->showMessage(QString::fromStdString(text::Cp1252ToUtf8(text)));
    }
}

// Alt+F goes to the menu at once when there is no document or Windows keys are not overridden;
// otherwise only if PreTranslateKey returns 0. Ctrl+Alt+F never does.
bool CAllEmView::LeavesKeyToMenu(std::uint16_t virtual_key, const ModifierState& modifiers) const {
    // Alt+letter is a system character: it opens the menu with that mnemonic. Only a map that gives
    // the key an action of its own keeps it for the session, and only with terminal keys chosen.
    // AltGr (Ctrl+Alt) types characters.
    const bool mnemonic_key =
        (virtual_key >= 'A' && virtual_key <= 'Z') || (virtual_key >= '0' && virtual_key <= '9');
    if (!mnemonic_key || !modifiers.Alt() || modifiers.Ctrl()) return false;
    session::CAllEmDoc* document = GetEmulatorDocument();
    if (!document || !document->fOverrideWinKey()) return true;
    const ui::KeyCode code = ui::KeyTranslator::DefaultCode(virtual_key);
    CKey key = CKey::Make(wm::SysKeyDown, virtual_key, code.scan_code, code.extended, modifiers,
                          const_cast<CAllEmView*>(this)->Keys().Locks());
    // The high bit marks a key as held down, so the trial key state shows the letter pressed as
    // well.
    key.keyState[virtual_key] |= 0x80;
    return document->PreTranslateKey(&key) == 0;
}

bool CAllEmView::ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const {
    if (LeavesKeyToMenu(virtual_key, modifiers)) return false;
    return CVarnBaseView::ClaimsKey(virtual_key, modifiers);
}

// The mouse commands count as handled even without a mouse helper, so they do not reach the base
// view.
bool CAllEmView::OnCommand(unsigned id) {
    namespace command = emulator_view_command;
    switch (id) {
        case command::MoveCursorHere:
            if (mouse_) mouse_->MoveCursorHere();
            return true;
        case command::SendWordToHost:
            if (mouse_) mouse_->SendWordHere();
            return true;
        case command::SendToHost:
            if (mouse_) mouse_->SendSelectionHere();
            return true;
        // Reading device() may run the printer lookup that was put off until now, so the first
        // print can wait for the print system.
        case command::Print:
        case command::PrintDirect:
            // The program's print set-up starts from the session's printer.
            if (IHostApplication* host = CurrentHostApplication()) host->SelectPrinter(printer_.device());
            // The comma drops PrintScreen's result: the command counts as handled whatever came of
            // the printing.
            return PrintScreen(id == command::Print ? 1 : 3), true;
        case command::SendMail:
            SendMail({});
            return true;
        default:
            return CVarnBaseView::OnCommand(id);
    }
}

bool CAllEmView::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    namespace command = emulator_view_command;
    switch (id) {
        case command::SendCurrentWord:
            state.enabled = false;
            return true;
        case command::MoveCursorHere:
        case command::SendWordToHost:
        case command::SendToHost:
            // Matches the null checks in OnCommand, so these commands are offered only when they
            // can act.
            state.enabled = mouse_ != nullptr;
            return true;
        case command::Print:
        case command::PrintDirect:
        case command::SendMail:
            state.enabled = true;
            return true;
        default:
            return CVarnBaseView::OnUpdateCommand(id, state);
    }
}

}  // namespace keswin

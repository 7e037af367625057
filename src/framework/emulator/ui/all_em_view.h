#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/emulator/keymap.h"
#include "framework/emulator/named_action_map.h"
#include "framework/emulator/printer_selection.h"
#include "framework/emulator/view_messages.h"
#include "framework/session/all_em_doc.h"
#include "framework/session/base_view.h"

namespace keswin {

/// A glyph request of an outside drawing client ("WM_WGGETFONT"): the client fills in the set, the
/// reset flag and the cell size; the view answers the layout and the glyph bits, one glyph of
/// `height` rows of `bytes_per_row` bytes for each code from `first` on, most significant bit left.
struct GlyphRequest {
    int character_set = 0;
    bool reset = false;
    int width = 0, height = 0;
    int bytes_per_row = 0, first = 0, count = 0, second = 0;
    int row_offset = 0;
    std::vector<std::uint8_t> bits;
};

/// Names and numbers of the messages that the emulator view answers.
namespace emulator_message {
inline constexpr const char* kSimulateNumLock = "WM_SIMULATENUMLOCK";
inline constexpr const char* kSimulateScrollLock = "WM_SIMULATESCROLLLOCK";
inline constexpr const char* kSimulateCapsLock = "WM_SIMULATECAVSLOCK";
inline constexpr const char* kUpdateHighlight = "WM_UPDATE_HIGHLIGHT";
inline constexpr const char* kKeyVirt = "WM_WGKEYVIRT";
inline constexpr const char* kKeyChar = "WM_WGKEYCHAR";
inline constexpr const char* kGetFont = "WM_WGGETFONT";  ///< payload: GlyphRequest*
inline constexpr const char* kButtonPress = "WM_WGBUTTONPRESS";
inline constexpr const char* kWheelRoll = "MSWHEEL_ROLLMSG";
/// wparam: 1 or 2 clear the screen, 3 prints it, 4 sends a break, 5 resets the terminal.
inline constexpr const char* kClientCommand = "WM_WGCLIENTCOMMAND";
/// Inside the program only (the README says so): a script component, the button palette and the
/// transfer methods send them. Texts travel as a `std::string` payload.
inline constexpr MessageId kExtSendString = WM_USER + 500, kExtLoadButtons = WM_USER + 501,
                           kExtSetStatusText = WM_USER + 503, kExtRedraw = WM_USER + 504,
                           kExtButtonsOp = WM_USER + 505, kExtRefreshButtons = WM_USER + 506;
inline constexpr MessageId kXferProgressTitle = 0x815E, kXferRestoreTitle = 0x815F;
}  // namespace emulator_message

/// Commands of the emulator view's context menus and of the File menu.
namespace emulator_view_command {
inline constexpr unsigned MoveCursorHere = 3900, SendCurrentWord = 3901, SendWordToHost = 3902,
                          SendToHost = 3903, Print = 57607, PrintDirect = 57608, SendMail = 57612;
}

/// The view shared by every emulator personality. It is the UI-thread end of the host-data
/// hand-over, answers the program's in-process messages (typed text, button palette, status text,
/// redraw, transfer progress in the caption, keys and glyph requests of an outside drawing client),
/// turns lock-key requests of the keyboard map into simulated presses, owns the session's mouse
/// handler and printer selection, and declares the operations that the text display view fills in:
/// painting, printing, screen text, hot links, scrolling. The personality's view derives from the
/// text display view, which derives from this. UI thread only.
class CAllEmView : public session::CVarnBaseView, public ViewMessageTarget {
    Q_OBJECT
public:
    CAllEmView(session::CAllEmDoc* document, std::unique_ptr<PrinterCatalogue> printers, QWidget* parent);
    ~CAllEmView() override;

    session::CAllEmDoc* GetEmulatorDocument() const;
    CNamedActionMap* MouseHandler() const { return mouse_.get(); }
    void SetMouseHandler(std::unique_ptr<CNamedActionMap> handler) { mouse_ = std::move(handler); }
    CPrinterSelection& Printer() { return printer_; }
    const QString& SavedTitle() const { return saved_title_; }

    // ---- the operations of the view, filled in by the text display view
    /// Answers an outside client's glyph request: 0 done, 1 refused.
    virtual int OnGetFont(GlyphRequest* request) { return 0; }
    /// Prints: kind 0 the selection, 1 the screen, 2 screen and history, 3 direct to the printer.
    virtual bool PrintScreen(int kind) { return false; }
    void RedrawScreen() override {}
    virtual std::optional<std::string> GetSelectedText() { return std::nullopt; }
    /// The whole screen, rows separated by CR LF.
    virtual std::optional<std::string> GetScreenText() { return std::nullopt; }
    virtual bool CanPrintHistory() { return true; }
    virtual bool CanPrintSelection() { return true; }
    /// Kind 0 starts a new set of marks (answers the previous set's count), 1 URL, 2 e-mail,
    /// 3 ends the set and repaints.
    virtual int SetHotlinkHighlight(int kind, int row, int first, int last) { return 0; }
    /// The kind of the hot link under the pointer (0 none), with its row and column.
    virtual int HotlinkHitTest(int* row, int* column) { return 0; }
    /// A keyboard state from modifier flags: bit 2 Shift, bit 3 Ctrl, bit 4 Alt.
    virtual void GetKeyStateFromFlags(std::array<std::uint8_t, 256>& state, std::uint32_t flags) {}
    /// The session's printer changed; its names are looked up when read.
    virtual void OnPrinterChanged(const CPrinterSelection& printer) {}
    virtual bool WantsHotlinkTimer() { return true; }
    /// Code 18 scrolls towards the history by `count` lines, 19 back.
    virtual void ScrollView(int code, int count) {}
    /// The screen's height in rows (what a wheel notch scrolls when it scrolls a page).
    virtual int ScreenRows() const { return 0; }
    /// The screen changed (host data or a key action); hot links are scanned once it settles.
    virtual void MarkScreenChanged() {}
    /// Presses a lock key later (the keyboard map asked for it); see `ToggleInterval`.
    virtual void SimulateLockKey(LockKey key, int interval) {}
    /// A new mail with the selection or the screen, to an address or none; false without a mail
    /// program.
    virtual bool SendMail(const std::string& address) { return false; }

    // ---- settings
    /// "Keymap" / "ToggleTime" and the printer, from or to the session file (none: defaults).
    int ExchangeKeymapSettings(IConfigReadWrite* config);
    /// The interval of simulated lock-key presses now in effect (ms), 0 when none are simulated.
    int ToggleInterval() const { return toggle_interval_; }
    /// A lock-key request of the keyboard map: ignored when nothing is simulated and it is not
    /// forced; forced without an interval, 100 ms. True when a press was scheduled.
    bool RequestLockKey(LockKey key, bool force);
    /// Wheel scrolling: lines × (delta / 120), a partial notch scrolling nothing.
    void WheelScroll(int delta, int screen_rows);
    void SetWheelLines(int lines) { wheel_lines_ = lines; }

    // ---- keys
    /// Alt with a letter or digit opens the program's menu whose mnemonic it is, unless terminal keys
    /// are chosen and the keyboard map gives that key an action of its own: then the session takes
    /// it. True when the key is the menu's.
    bool LeavesKeyToMenu(std::uint16_t virtual_key, const ModifierState& modifiers) const;
    bool ClaimsKey(std::uint16_t virtual_key, const ModifierState& modifiers) const override;

    // ---- messages and commands
    std::intptr_t HandleMessage(Message& message) override;
    bool OnCommand(unsigned id) override;
    bool OnUpdateCommand(unsigned id, ui::CommandState& state) override;

    // ---- ViewMessageTarget
    bool HasDocument() override { return GetEmulatorDocument() != nullptr; }
    bool IsOnline() override;
    void SendString(const std::string& text) override;
    void ProcessReceivedData(const std::string& bytes) override;
    void SetStatusText(const std::string& text) override;
    bool HasFocus() override { return hasFocus() || isAncestorOf(focusWidget()); }

    /// The caption while a transfer runs and the frame is minimised: "title (n%) ", at most 79
    /// characters with the title cut to fit.
    static QString ProgressTitle(const QString& title, int percent);

protected:
    /// Keys sent by an outside client: a key-down, and for a character also its WM_CHAR.
    void SendClientKey(std::uint32_t flags_and_key, std::optional<std::uint32_t> character);

private:
    std::unique_ptr<PrinterCatalogue> printers_;
    std::unique_ptr<CNamedActionMap> mouse_;
    CPrinterSelection printer_;
    ViewMessages messages_{*this};
    QString saved_title_;
    int toggle_interval_ = 0;
    int toggle_setting_ = 0;
    int wheel_lines_ = 3;
};

}  // namespace keswin

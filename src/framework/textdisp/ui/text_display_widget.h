#pragma once

#include <QBasicTimer>
#include <QElapsedTimer>
#include <QMenu>
#include <QPointer>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <map>
#include <vector>

#include "framework/emulator/hot_links.h"
#include "framework/emulator/keymap.h"
#include "framework/textdisp/text_disp_buffer.h"
#include "framework/textdisp/text_disp_mouse.h"
#include "framework/textdisp/ui/cell_painter.h"
#include "platform/key.h"
#include "platform/ui/key_translator.h"

class QScrollBar;

namespace keswin::ui {

/// The window of a text-display session: paints the display buffer, turns key events into key
/// records for the session and mouse events into the mouse handler's messages, runs the view's
/// timers (blink, selection auto-scroll, click-to-move, hot-link scan, lock-key simulation), and
/// opens hot links on the desktop. The session view hosts one; it also works on its own.
class TextDisplayWidget : public QWidget, public DisplaySurface, public TextDispMouseSite, public KeymapSite {
    Q_OBJECT
public:
    explicit TextDisplayWidget(QWidget* parent = nullptr);
    ~TextDisplayWidget() override;

    void SetBuffer(CTextDispBuffer* buffer);
    CTextDispBuffer* buffer() const { return buffer_; }
    /// Receives every keyboard message of the window.
    void SetKeyReceiver(std::function<void(CKey&)> receiver) { key_receiver_ = std::move(receiver); }
    /// Sees each key press first: true when it took the key (the session's own Paste key that the
    /// keyboard map does not take, say), which then goes no further.
    void SetKeyInterceptor(std::function<bool(const QKeyEvent&)> interceptor) {
        key_interceptor_ = std::move(interceptor);
    }
    /// Decides, before the program's shortcuts and menu mnemonics, whether the window keeps a key;
    /// without one every key is the window's.
    void SetKeyClaim(std::function<bool(std::uint16_t virtual_key, const ModifierState& modifiers)> claim) {
        key_claim_ = std::move(claim);
    }
    void SetMouseHandler(CTextDispMouse* mouse) { mouse_ = mouse; }
    /// Text typed by a mouse action or dropped on the window (code page 1252).
    void SetTextReceiver(std::function<void(const std::string&)> receiver) {
        text_receiver_ = std::move(receiver);
    }
    /// Runs a macro of the session for a mouse action; false when it did not start.
    void SetMacroRunner(std::function<bool(const std::string& name)> runner) {
        macro_runner_ = std::move(runner);
    }
    /// Hands a link to the desktop; by default the desktop's own handler.
    void SetLinkOpener(std::function<bool(const QUrl&)> opener) { link_opener_ = std::move(opener); }
    void SetHoldReceiver(std::function<void(bool)> receiver) { hold_receiver_ = std::move(receiver); }
    /// The wheel turned by `delta` (120 a notch); without one the window scrolls three lines a notch.
    void SetWheelReceiver(std::function<void(int)> receiver) { wheel_receiver_ = std::move(receiver); }
    /// A mouse button pressed in the window: 1 left, 2 middle, 3 right (a script's key wait).
    void SetButtonReceiver(std::function<void(int)> receiver) { button_receiver_ = std::move(receiver); }
    /// Told after the cells were fitted to a new window size.
    void SetLayoutReceiver(std::function<void()> receiver) { layout_receiver_ = std::move(receiver); }
    /// Told once the caret moved, when the window is idle again (several moves, one call).
    void SetCaretReceiver(std::function<void()> receiver) { caret_receiver_ = std::move(receiver); }

    /// Lock keys toggled by a keyboard map are simulated after this many milliseconds; 0 leaves
    /// them unless forced.
    void SetToggleTime(int milliseconds) { toggle_time_ = milliseconds; }
    /// Presses a lock key once after `interval` milliseconds (two requests press it twice).
    void ScheduleLockPress(LockKey key, int interval);
    KeyTranslator& keys() { return keys_; }

    // Hot links.
    void MarkScreenChanged();
    void ScanHotLinksNow();
    const std::vector<HotLink>& hot_links() const { return hot_links_; }
    void SetHotLinksEnabled(bool urls, bool email) { detect_urls_ = urls, detect_email_ = email; }
    bool OpenHotLinkAt(int x, int y);
    /// A new mail through the desktop's mail program: to an address, or without one with the
    /// selection, or else the screen, as its body; false when the desktop has none.
    bool SendMail(std::string_view address = {});

    // Clipboard.
    bool CopySelection(bool table_form);

    // DisplaySurface.
    PixelRect ClientRect() override;
    void Invalidate(const PixelRect& rect) override;
    void InvalidateAll() override;
    void UpdateNow() override;
    bool StartTimer(int id, int milliseconds) override;
    void StopTimer(int id) override;
    void SetVerticalScroll(int maximum, int page, int position, bool enabled) override;
    void SetCaret(const PixelRect& rect, bool visible) override;
    bool HasFocus() override { return hasFocus(); }

    // TextDispMouseSite.
    Answer AskYesNoCancel(const UiText& question) override;
    void Capture(bool on) override;
    bool StartDrag(const std::string& text) override;
    void RunHotLink(int x, int y) override { OpenHotLinkAt(x, y); }
    void PasteDroppedText(const std::string& text) override;
    void SendText(const std::string& text) override;
    bool RunMacro(const std::string& name, int, int) override { return macro_runner_ && macro_runner_(name); }
    void ShowContextMenu(int x, int y, const std::string& word, bool has_selection) override;
    ConvertAnswer AskConvertOldScript(const UiText& question) override;
    std::optional<std::filesystem::path> FindOldScript(std::string_view name) override {
        return find_old_script_ ? find_old_script_(name) : std::nullopt;
    }
    std::optional<std::string> ConvertOldScript(const std::string& text) override {
        return convert_old_script_ ? convert_old_script_(text) : std::nullopt;
    }
    bool StoreEventMacro(std::string_view name, const std::string& text) override {
        return store_event_macro_ && store_event_macro_(name, text);
    }
    /// Where older scripts are found, converted and stored (the session view's document).
    void SetOldScriptHandlers(std::function<std::optional<std::filesystem::path>(std::string_view)> find,
                              std::function<std::optional<std::string>(const std::string&)> convert,
                              std::function<bool(std::string_view, const std::string&)> store) {
        find_old_script_ = std::move(find);
        convert_old_script_ = std::move(convert);
        store_event_macro_ = std::move(store);
    }
    /// The context menu last shown, while it is open.
    QMenu* context_menu() const { return context_menu_; }

    // KeymapSite.
    std::filesystem::path MapFolder(int kind) override;
    bool RequestLockToggle(LockKey key, bool force) override;
    LockKeyState CurrentLocks() override { return keys_.Locks(); }
    void ShowMessage(const UiText& text) override;
    bool MacroEnginesInstalled() override;
    std::unique_ptr<KeymapMacroEngine> CreateMacroEngine(IVBAScript* script, KeymapScriptStorage& storage,
                                                         std::uint32_t parameter) override;

    CellPainter& cell_painter() { return painter_; }

protected:
    bool event(QEvent* event) override;
    bool focusNextPrevChild(bool) override { return false; }
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    /// Around the text: the screen's colour, or with the 3D border option a sunken edge in the
    /// window's face colour.
    void PaintMargins(QPainter& painter, const QRect& area);
    void Deliver(const std::vector<KeyMessage>& messages);
    /// Whether a key message is typing, which ends a selection: not a modifier on its own, and
    /// not a key's release, except that of right Ctrl pressed alone.
    bool EndsSelection(const CKey& key);
    void Mouse(std::uint32_t message, QMouseEvent* event);
    void LayoutScrollBar();

    CTextDispBuffer* buffer_ = nullptr;
    CTextDispMouse* mouse_ = nullptr;
    CellPainter painter_;
    KeyTranslator keys_;
    QScrollBar* vertical_ = nullptr;
    QPointer<QMenu> context_menu_;
    bool updating_scroll_ = false;
    std::function<void(CKey&)> key_receiver_;
    std::function<bool(const QKeyEvent&)> key_interceptor_;
    std::function<bool(std::uint16_t, const ModifierState&)> key_claim_;
    std::function<void(int)> button_receiver_;
    std::function<void(int)> wheel_receiver_;
    std::function<void(const std::string&)> text_receiver_;
    std::function<bool(const std::string&)> macro_runner_;
    std::function<bool(const QUrl&)> link_opener_;
    std::function<void(bool)> hold_receiver_;
    std::function<void()> layout_receiver_;
    std::function<void()> caret_receiver_;
    bool caret_pending_ = false;
    bool right_ctrl_alone_ = false;
    std::function<std::optional<std::filesystem::path>(std::string_view)> find_old_script_;
    std::function<std::optional<std::string>(const std::string&)> convert_old_script_;
    std::function<bool(std::string_view, const std::string&)> store_event_macro_;
    std::map<int, QBasicTimer> timers_;
    std::map<int, int> timer_ids_;  // Qt's timer id to the view's
    QRect caret_;
    bool caret_visible_ = false;
    int wheel_remainder_ = 0;
    // Hot links.
    std::vector<HotLink> hot_links_;
    bool screen_changed_ = false;
    bool detect_urls_ = true, detect_email_ = true;
    QElapsedTimer last_change_;
    // Lock-key simulation: pending presses of Caps Lock, Num Lock and Scroll Lock.
    int toggle_time_ = 0;
    std::array<int, 3> pending_locks_{};
};

/// Timer identifiers of the view beyond the display's own.
namespace viewtimer {
inline constexpr int HotLinks = 32771, SimulateNumLock = 30326, SimulateScrollLock = 30327,
                     SimulateCapsLock = 30328;
}  // namespace viewtimer

}  // namespace keswin::ui

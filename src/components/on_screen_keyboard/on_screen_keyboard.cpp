/*
 * Keeps the drawn keyboards of one component object in a map from window id to widgets, and turns
 * what happens in them into named events. CreateKeyboard builds the widgets, stores the entry and
 * has Connect set the callbacks; a click or hover then runs through such a callback into Fire,
 * which looks the event up on the event manager. Initialize has to supply that manager first,
 * since without it keyboards are drawn but no event is fired. A child keyboard can disappear with
 * its parent widget at any time, so entries hold guarded pointers and are looked up afresh by id
 * on each call.
 */
#include "components/on_screen_keyboard/on_screen_keyboard.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>
#include <atomic>
#include <cstring>

#include "components/on_screen_keyboard/keyboard_layout.h"
#include "components/on_screen_keyboard/on_screen_keyboard_texts.h"
#include "components/on_screen_keyboard/ui/keyboard_widget.h"
#include "components/on_screen_keyboard/ui/keyboard_window.h"
#include "utility/languages.h"
#include "utility/module_frame.h"
#include "utility/ui/loc_text.h"

namespace keswin::osk {

namespace {

// Window ids are unique in the process: a popup keyboard and the map editor's keyboards may
// report through the same event manager.
std::atomic<int> next_window_id{1};

// A status line holds what the component's status buffer held: 79 bytes and the NUL.
constexpr std::size_t kStatusBytes = 79;
constexpr int kSmallSize = 2, kLargeSize = 3;

// Packs two values into one event argument, 16 bits each, and drops the higher bits of both.
// LowHigh(3, 5) gives 3 + 5 * 65536 = 327683.
std::intptr_t LowHigh(int low, std::uint32_t high) {
    return static_cast<std::intptr_t>((static_cast<std::uint32_t>(low) & 0xFFFF) | (high & 0xFFFF) << 16);
}

unsigned TitleOf(int kind) {
    switch (kind) {
        case k3270Keyboard:
            return text_id::Title3270;
        case k5250Keyboard:
            return text_id::Title5250;
        default:
            return text_id::TitlePc;
    }
}

}  // namespace

// Aggregation is refused. The result of QueryInterface is passed on, so an interface that the
// object does not support shows up as a failed creation.
HRESULT COnScreenKeyboard::Create(IUnknown* outer, const Guid& iid, void** out) {
    if (outer) return CLASS_E_NOAGGREGATION;
    return MakeComObject<COnScreenKeyboard>()->QueryInterface(iid, out);
}

COnScreenKeyboard::COnScreenKeyboard() {
    // Balanced by ObjectDestroyed in OnFinalRelease, not by the destructor.
    ThisModule().Module().ObjectCreated();
}

COnScreenKeyboard::~COnScreenKeyboard() = default;

void COnScreenKeyboard::OnFinalRelease() {
    // Windows that the user of the component left open go with it.
    std::map<int, Keyboard> keyboards;
    // The member map is empty before the first window is deleted, so a call that comes back with
    // an id during deletion finds no entry.
    keyboards.swap(keyboards_);
    // The guarded pointer is null for a child keyboard that its parent has already deleted, and
    // deleting null does nothing.
    for (auto& [id, keyboard] : keyboards) delete keyboard.outer.data();
    events_ = nullptr;
    ThisModule().Module().ObjectDestroyed();
}

// A null manager is refused and leaves the present one in place; a later call with another manager
// replaces it.
int COnScreenKeyboard::Initialize(IEventManager* events) {
    if (!events) return 1;
    events_ = ComPtr<IEventManager>(events);
    return 0;
}

// An entry whose widget was deleted by its parent counts as unknown. Testing the keys is enough,
// because they are either the outer widget itself or a child of it. The returned pointer holds
// until that entry is erased.
COnScreenKeyboard::Keyboard* COnScreenKeyboard::Find(int window_id) {
    const auto it = keyboards_.find(window_id);
    if (it == keyboards_.end() || !it->second.keys) return nullptr;
    return &it->second;
}

void COnScreenKeyboard::Fire(const char* name, std::intptr_t arg, std::intptr_t extra) {
    if (!events_) return;
    // The handlers may destroy this keyboard or release the component.
    const ComPtr<IEventManager> events = events_;
    const ComPtr<IOnScreenKeyboard> self(this);
    EventHandle handle = 0;
    // An event name that the manager does not resolve to a handle is skipped without an error.
    if (events->GetEvent(&handle, name) != kEventOk || handle == 0) return;
    // The block lives in this stack frame, so its address is good only while the call below runs.
    EventBlock block{0, arg, extra};
    events->Fire(handle, 0, &block);
}

int COnScreenKeyboard::CreateKeyboard(QWidget* parent, int kind, int layout_id, int size, int x, int y,
                                      int style, int* out_id, IKeyStateCallback* callback) {
    // Set before any check, so that a caller who ignores the result still sees an invalid id after
    // a failure.
    if (out_id) *out_id = -1;
    const KeyboardLayout* layout = FindLayout(kind, layout_id);
    // Qt widgets cannot be made without an application object, so that case is refused here.
    if (!layout || !out_id || !QGuiApplication::instance()) return 1;
    const bool child = (style & kStyleChild) != 0;
    if (child && !parent) return 1;
    // Taken only after the checks, so a refused call uses up no id.
    const int id = next_window_id.fetch_add(1);
    Keyboard keyboard;
    // A size out of range is pulled to the nearest limit here (0 becomes 1, 12 becomes 8), whereas
    // SetKeyboardSize refuses it.
    keyboard.size = std::clamp(size, 1, 8);
    if (child) {
        auto* keys = new KeyboardWidget(*layout, kind, parent);
        keys->SetKeySize(keyboard.size);
        keys->move(x, y);
        keys->show();
        keyboard.keys = keys;
        keyboard.outer = keys;
    } else {
        const LanguageId language = GetUILanguage();
        // A missing title gives a window with an empty caption; the keyboard is made all the same.
        const std::string title = FindString(kResourceKey, TitleOf(kind), language).value_or("");
        auto* window = new KeyboardWindow(parent, FromCp1252(title));
        auto* keys = new KeyboardWidget(*layout, kind, window);
        // Set before SetKeys, which fits the window to the size hint of the keys.
        keys->SetKeySize(keyboard.size);
        window->SetKeys(keys);
        window->move(x, y);
        window->moved = [this, id](const QPoint& point) {
            Fire(kUpdateLocEvent, id, PackPoint(point.x(), point.y()));
        };
        window->closed_by_user = [this, id] { UserClosed(id); };
        window->show();
        keyboard.keys = keys;
        keyboard.outer = window;
        keyboard.window = window;
    }
    auto& stored = keyboards_[id] = keyboard;
    Connect(id, stored, callback);
    *out_id = id;
    return 0;
}

// The callbacks carry the window id and not the map entry, so they stay usable when the entry is
// gone. An earlier set of callbacks is replaced as a whole.
void COnScreenKeyboard::Connect(int window_id, Keyboard& keyboard, IKeyStateCallback* callback) {
    KeyboardWidget::Callbacks callbacks;
    callbacks.pressed = [this, window_id](const KeySpec& key, std::uint32_t state) {
        // A press has the id and state packed in the first argument and the key in the second; the
        // hover event below has them the other way round.
        Fire(kPressedEvent, LowHigh(window_id, state), key.key);
    };
    callbacks.hover = [this, window_id](const KeySpec* key, std::uint32_t state) {
        // Key 0 tells the handler that the pointer has left the keys.
        Fire(kMouseOverEvent, key ? key->key : 0, LowHigh(window_id, state));
    };
    callbacks.state_report = [this, window_id](const StateReport& report) {
        StateReport copy = report;
        // The event carries the address of the local copy, so a handler must read the report
        // during the call and not keep the pointer.
        Fire(kStateReportEvent, reinterpret_cast<std::intptr_t>(&copy), window_id);
    };
    if (callback) {
        // Captured as a bare pointer: the callback object has to stay valid for as long as the
        // widget can paint. With no callback given, the widget takes 0 as the drawing state.
        callbacks.drawing_state = [callback, window_id](const KeySpec& key, std::uint32_t modifiers) {
            return callback->KeyDrawingState(window_id, key.key, key.flags, modifiers);
        };
    }
    keyboard.keys->SetCallbacks(std::move(callbacks));
}

void COnScreenKeyboard::UserClosed(int window_id) {
    const auto it = keyboards_.find(window_id);
    if (it == keyboards_.end()) return;
    QPointer<QWidget> outer = it->second.outer;
    // Copying the guarded pointer first matters, because erasing destroys the one in the entry.
    // The entry goes before the event is fired, so a handler that uses this id is told that it is
    // unknown.
    keyboards_.erase(it);
    // The window is inside its own close event: it goes when that is over.
    if (outer) outer->deleteLater();
    // Comes last, since a handler may release the component. DestroyKeyboard fires no such event:
    // it is only for a close by the user.
    Fire(kDestroyedEvent, window_id);
}

int COnScreenKeyboard::DestroyKeyboard(int window_id) {
    // Searches the map directly and not through Find, so that the entry of a child keyboard
    // already deleted by its parent can still be removed with success.
    const auto it = keyboards_.find(window_id);
    if (it == keyboards_.end()) return 1;
    QPointer<QWidget> outer = it->second.outer;
    keyboards_.erase(it);
    delete outer.data();
    return 0;
}

int COnScreenKeyboard::ShowKeyboard(int window_id) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->outer->show();
    return 0;
}

int COnScreenKeyboard::HideKeyboard(int window_id) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->outer->hide();
    return 0;
}

int COnScreenKeyboard::SetStatusText(int window_id, const char* text) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    std::string_view bytes = text ? std::string_view(text) : std::string_view();
    // The cut is made on bytes before decoding, which splits no character because code page 1252
    // uses one byte for each. A null text clears the line.
    bytes = bytes.substr(0, std::min(bytes.size(), kStatusBytes));
    // A child keyboard has no status line; the text is dropped and the call still succeeds.
    if (keyboard->window) keyboard->window->SetStatusText(FromCp1252(bytes));
    return 0;
}

int COnScreenKeyboard::IsKeyboardVisible(int window_id) {
    Keyboard* keyboard = Find(window_id);
    // An unknown id gives 0, the same answer as a hidden keyboard.
    return keyboard && keyboard->outer->isVisible() ? 1 : 0;
}

int COnScreenKeyboard::SetKeyboardSize(int window_id, int size) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    // -1 switches between the two standard sizes: from 3 or more it goes to 2 (8 becomes 2), from
    // below 3 it goes to 3 (1 becomes 3).
    if (size == -1) size = keyboard->size >= kLargeSize ? kSmallSize : kLargeSize;
    if (size < 1 || size > 8) return 1;
    keyboard->size = size;
    keyboard->keys->SetKeySize(size);
    // The window is fitted after the keys have their new size, as it takes its own size from them.
    if (keyboard->window) keyboard->window->FitToKeys();
    // Fired even if the size is unchanged, and last, because a handler may destroy the keyboard
    // that the local pointer refers to.
    Fire(kUpdateSizeEvent, window_id, size);
    return 0;
}

int COnScreenKeyboard::EnableKeyboard(int window_id) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->keys->SetKeysEnabled(true);
    return 0;
}

int COnScreenKeyboard::DisableKeyboard(int window_id) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->keys->SetKeysEnabled(false);
    return 0;
}

int COnScreenKeyboard::GetKeyboardExtent(int window_id, Extent* extent, int* height, int* width) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    const QRect rect = keyboard->outer->frameGeometry();
    // QRect::right() and bottom() name the last pixel inside. Adding 1 gives exclusive edges: with
    // left 100 and width 300, right() is 399 and the extent ends at 400.
    if (extent) *extent = {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1};
    if (height) *height = rect.height();
    if (width) *width = rect.width();
    return 0;
}

QWidget* COnScreenKeyboard::GetKeyboardWindow(int window_id) {
    Keyboard* keyboard = Find(window_id);
    return keyboard ? keyboard->outer.data() : nullptr;
}

int COnScreenKeyboard::RefreshKeys(int window_id, int mode, int key, std::uint32_t key_flags) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    // Mode 0 repaints one key. If the layout has no such key, or for another mode, the whole
    // keyboard is repainted.
    if (mode == 0) {
        if (const KeySpec* spec = FindKey(keyboard->keys->Layout(), key, key_flags)) {
            keyboard->keys->update(keyboard->keys->KeyRect(*spec));
            return 0;
        }
    }
    keyboard->keys->update();
    return 0;
}

int COnScreenKeyboard::SetKeyboardOption(int window_id, int option, int value) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    KeyboardWidget& keys = *keyboard->keys;
    const bool on = value != 0;
    switch (option) {
        case kOptionShiftCoupled:
            // The left role stands for the pair; either side would do.
            keys.Latch().SetCoupled(KeyRole::LeftShift, on);
            return 0;
        case kOptionControlCoupled:
            keys.Latch().SetCoupled(KeyRole::LeftControl, on);
            return 0;
        case kOptionAltCoupled:
            keys.Latch().SetCoupled(KeyRole::LeftAlt, on);
            return 0;
        case kOptionLeftShiftMappable:
            keys.SetMappable(KeyRole::LeftShift, on);
            return 0;
        case kOptionRightShiftMappable:
            keys.SetMappable(KeyRole::RightShift, on);
            return 0;
        case kOptionLeftControlMappable:
            keys.SetMappable(KeyRole::LeftControl, on);
            return 0;
        case kOptionRightControlMappable:
            keys.SetMappable(KeyRole::RightControl, on);
            return 0;
        case kOptionLeftAltMappable:
            keys.SetMappable(KeyRole::LeftAlt, on);
            return 0;
        case kOptionRightAltMappable:
            keys.SetMappable(KeyRole::RightAlt, on);
            // AltGr has no option of its own here and follows the right Alt key.
            keys.SetMappable(KeyRole::AltGr, on);
            return 0;
        default:
            return 1;
    }
}

int COnScreenKeyboard::GetKeyboardCount(int kind) {
    return static_cast<int>(LayoutsOfKind(kind).size());
}

// Returns 1 for success and 0 for failure, the reverse of the window methods. The index counts
// from 1.
int COnScreenKeyboard::GetKeyboardName(int kind, int index, char* buffer, int size) {
    const auto layouts = LayoutsOfKind(kind);
    if (!buffer || size <= 0 || index < 1 || static_cast<std::size_t>(index) > layouts.size()) return 0;
    const std::string_view name = layouts[static_cast<std::size_t>(index - 1)].name;
    // One byte is kept for the NUL, so a size of 5 holds at most 4 bytes of the name. A longer
    // name is cut and still counts as success.
    const std::size_t length = std::min(name.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, name.data(), length);
    buffer[length] = '\0';
    return 1;
}

int COnScreenKeyboard::SelectTerminalKey(int window_id, int key, std::uint32_t modifiers) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->keys->SelectKey(key, modifiers);
    return 0;
}

int COnScreenKeyboard::SetNumLock(int window_id, int on) {
    Keyboard* keyboard = Find(window_id);
    if (!keyboard) return 1;
    keyboard->keys->Latch().SetNumLock(on != 0);
    // Changing the latch repaints nothing by itself, so the widget is told to show the new lock
    // state.
    keyboard->keys->update();
    return 0;
}

}  // namespace keswin::osk

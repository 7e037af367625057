/*
 * Runs the on-screen keyboard of one session: the component is made on first use, opens a keyboard
 * for the session's view and reports back through events subscribed to in the constructor. handle_
 * is the central state: -1 means no keyboard, and the keyboard's own events are dropped unless
 * they carry this handle. Moves and resizes flow back by event into left_, top_ and size_, from
 * where ExchangeSettings stores them. BuildKeyEvent turns a key number and its state bits into a
 * key-action record. Close is final, since it also gives up the event manager that EnsureComponent
 * needs.
 */
#include "framework/emulator/ui/popup_keyboard_host.h"

#include <QGuiApplication>
#include <QScreen>

#include "framework/emulator/ui/all_em_view.h"
#include "framework/session/all_em_doc.h"
#include "framework/session/base_frame.h"
#include "framework/session/command_texts.h"
#include "framework/session/event_subscription.h"
#include "framework/session/session_texts.h"
#include "interfaces/config.h"
#include "interfaces/host_application.h"
#include "platform/com_creation.h"
#include "utility/ui/loc_text.h"

namespace keswin {

namespace {

constexpr int kSmallSize = 2, kLargeSize = 3;
// The component opens a session's popup keyboard as a window of its own, with a status line.
constexpr int kPopupStyle = 23;
// The keyboard's status line holds 79 bytes and the NUL.
constexpr std::size_t kStatusBytes = 79;

enum Language : int { kGerman = 7, kSpanish = 10, kFrench = 12 };

// The available width must exceed 900 for the large size: 900 itself, or no primary screen at all,
// gives the small one.
int DefaultSize() {
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen && screen->availableGeometry().width() > 900 ? kLargeSize : kSmallSize;
}

// Tells BuildKeyEvent which keys caps lock affects. Key numbers depend on the keyboard type: 64 to
// 89 on a 3270, 64 to 99 on a 5250 and 21 to 46 on any other.
bool IsLetterRowKey(int type, int key) {
    if (type == osk::k3270Keyboard) return key >= 64 && key < 90;
    if (type == osk::k5250Keyboard) return key >= 64 && key < 100;
    return key > 20 && key <= 46;
}

}  // namespace

CPopupKeyboardHost::CPopupKeyboardHost(IEventManager* events, int keyboard_type)
    : events_(events), size_(DefaultSize()), type_(keyboard_type) {
    Subscribe();
}

CPopupKeyboardHost::~CPopupKeyboardHost() {
    Close();
}

int CPopupKeyboardHost::LayoutForLanguage(std::uint16_t language) {
    // The mask keeps the primary language and drops the regional part, so Austrian German 0x0C07
    // becomes 7 and gets layout 3. Language 0 falls to layout 1.
    switch (language & 0x3FF) {
        case kGerman:
            return 3;
        case kSpanish:
            return 7;
        case kFrench:
            return 5;
        default:
            return 1;
    }
}

void CPopupKeyboardHost::Subscribe() {
    if (!events_) return;
    // The handlers capture this, so the subscriptions are owned here and must not outlive the
    // object; Close clears them.
    const auto add = [this](const char* name, session::EventSubscription::Handler handler) {
        subscriptions_.push_back(
            std::make_unique<session::EventSubscription>(events_.Get(), name, std::move(handler)));
    };
    // The low 16 bits of arg are the handle and the next 16 the key state: 0x00010005 is keyboard
    // 5 with state 1. The key number is in extra.
    add(osk::kPressedEvent, [this](EventBlock* block) {
        if (block && Mine(block->arg))
            OnKeyPressed(static_cast<int>(block->extra),
                         static_cast<std::uint32_t>(block->arg >> 16) & 0xFFFF);
        return 0;
    });
    // A destroyed keyboard's handle must be forgotten, or the next ToggleKeyboard would try to
    // destroy it again instead of opening a new one.
    add(osk::kDestroyedEvent, [this](EventBlock* block) {
        if (block && Mine(block->arg)) {
            handle_ = -1;
            visible_ = false;
        }
        return 0;
    });
    // The fields are swapped compared with a pressed key: here arg is the key, and extra packs
    // handle and state.
    add(osk::kMouseOverEvent, [this](EventBlock* block) {
        if (block && Mine(block->extra))
            OnMouseOver(static_cast<int>(block->arg),
                        static_cast<std::uint32_t>(block->extra >> 16) & 0xFFFF);
        return 0;
    });
    add(osk::kUpdateLocEvent, [this](EventBlock* block) {
        if (block && Mine(block->arg)) {
            left_ = osk::PointLeft(block->extra);
            top_ = osk::PointTop(block->extra);
        }
        return 0;
    });
    // This event is what brings a size change into size_; SetKeyboardSize itself leaves the member
    // alone.
    add(osk::kUpdateSizeEvent, [this](EventBlock* block) {
        if (block && Mine(block->arg)) size_ = static_cast<int>(block->extra);
        return 0;
    });
    add(osk::kStateReportEvent, [](EventBlock*) { return 0; });
    // Carries no keyboard handle, so it is not filtered by Mine; only the low 16 bits of arg are
    // used as the language.
    add("LangChangeEvent", [this](EventBlock* block) {
        if (block) OnLanguageChange(static_cast<std::uint16_t>(block->arg));
        return 0;
    });
    add("MDIActivate", [this](EventBlock* block) {
        // arg is the address of the sender's record, so the order and width of these three fields
        // must match what the sender fills in.
        struct Record {
            std::intptr_t activate;
            void* activated;
            void* deactivated;
        };
        if (const auto* record = block ? reinterpret_cast<const Record*>(block->arg) : nullptr)
            OnMdiActivate(record->activate != 0, record->activated, record->deactivated);
        return 0;
    });
}

int CPopupKeyboardHost::Initialize(session::CAllEmDoc* document, CAllEmView* view, int keyboard_type,
                                   int left, int top, bool show) {
    document_ = document;
    view_ = view;
    type_ = keyboard_type;
    left_ = left;
    top_ = top;
    // No stored place: the view's top-left corner, taken when the keyboard first opens, as the
    // view is not laid out on the screen while the session loads.
    at_view_corner_ = left == 0 && top == 0;
    visible_ = false;
    if (!show) return 0;
    if (!EnsureComponent()) return 1;
    // With no keyboard open yet, toggling opens one. A handle left from an earlier opening would
    // make this call close it instead.
    ToggleKeyboard();
    return 0;
}

bool CPopupKeyboardHost::EnsureComponent() {
    if (component_) return true;
    // A failure is remembered, so the component is not tried again and the error is shown once.
    // Without an event manager the answer is false with no message.
    if (component_failed_ || !events_) return false;
    component_ = CreateInstance<IOnScreenKeyboard>(CLSID_OnScreenKeyboard);
    if (!component_ || component_->Initialize(events_.Get()) != 0) {
        component_ = nullptr;
        component_failed_ = true;
        ShowError(session::text_id::PopupKeyboardsFailed);
        return false;
    }
    return true;
}

void CPopupKeyboardHost::Open(int layout) {
    if (!component_ || !view_) return;
    // The corner is worked out once; later openings use the place last reported by the component.
    if (at_view_corner_) {
        const QPoint corner = view_->mapToGlobal(QPoint(0, 0));
        left_ = corner.x();
        top_ = corner.y();
        at_view_corner_ = false;
    }
    int handle = -1;
    if (component_->CreateKeyboard(view_, type_, layout, size_, left_, top_, kPopupStyle, &handle, nullptr) ==
        0) {
        // The handle is taken over only on success, so a failed creation leaves the keyboard
        // closed.
        handle_ = handle;
        visible_ = true;
    }
}

void CPopupKeyboardHost::ToggleKeyboard() {
    if (!EnsureComponent()) return;
    // The handle decides, not visibility: a hidden keyboard is destroyed by the toggle too, and
    // the next toggle makes a new one.
    if (handle_ >= 0) {
        component_->DestroyKeyboard(handle_);
        visible_ = false;
        handle_ = -1;
        return;
    }
    Open(LayoutForLanguage(document_ ? document_->GetSessionLangID() : 0));
}

bool CPopupKeyboardHost::IsKeyboardOpen() {
    return component_ && handle_ >= 0 && component_->IsKeyboardVisible(handle_) != 0;
}

void CPopupKeyboardHost::ShowKeyboard() {
    if (!component_ || handle_ < 0) return;
    component_->ShowKeyboard(handle_);
    // Visibility is asked back from the component, so visible_ holds the real outcome and not the
    // request.
    visible_ = component_->IsKeyboardVisible(handle_) != 0;
}

void CPopupKeyboardHost::HideKeyboard() {
    if (!component_ || handle_ < 0) return;
    component_->HideKeyboard(handle_);
    visible_ = component_->IsKeyboardVisible(handle_) != 0;
}

void CPopupKeyboardHost::SetKeyboardSize(int size) {
    if (component_ && handle_ >= 0) component_->SetKeyboardSize(handle_, size);
}

int CPopupKeyboardHost::ExchangeSettings(IConfigReadWrite* config) {
    if (!config) return 0;
    config->SelectSection("Popup Keyboard");
    // Before writing, visible_ is refreshed from the component; when reading, the stored value
    // replaces it below. The same Int calls serve both directions through the pointers.
    if (config->IsWriteMode())
        visible_ = component_ && handle_ >= 0 && component_->IsKeyboardVisible(handle_) != 0;
    int visible = visible_ ? 1 : 0;
    config->Int("Visible", &visible);
    config->Int("Left", &left_);
    config->Int("Top", &top_);
    config->Int("Size", &size_);
    visible_ = visible != 0;
    // A stored size outside 1 to 8, such as 0 or 9, is replaced by the default for this screen.
    if (size_ < 1 || size_ > 8) size_ = DefaultSize();
    return 1;
}

KeyActionRecord CPopupKeyboardHost::BuildKeyEvent(int key, std::uint32_t state) {
    std::uint32_t shift = state & 0x1003;
    // Caps lock inverts shift for letter keys: unshifted becomes 1, shifted becomes 0. Other keys
    // keep their shift state.
    if ((state & osk::kCapsLock) != 0 && IsLetterRowKey(type_, key)) shift = shift == 0 ? 1 : 0;
    const std::uint32_t control = state & 0x4030;
    const std::uint32_t alt = state & 0x200C;
    const std::uint16_t character = GetKeyCharacter(key, shift, control, alt);
    KeyActionRecord record;
    record.character = character;
    record.key_number = key;
    std::int32_t flags = 0;
    // Keys 48 and 108 with control get bit 0x1 even if GetKeyCharacter gives 0 for them.
    if (character != 0 || ((key == 48 || key == 108) && control != 0)) flags |= 0x1;
    flags |= 0x2;
    // The raw shift bit is tested, not the value inverted by caps lock. Without caps lock and
    // command, state 0x11 gives 0x2, 0x4 and 0x20, so 0x26, or 0x27 when the key has a character.
    if ((state & 0x1) != 0) flags |= 0x4;
    if ((state & osk::kCapsLock) != 0) flags |= 0x10;
    if (control != 0) flags |= 0x20;
    if ((state & 0x4) != 0)
        flags |= (type_ == osk::k3270Keyboard || type_ == osk::k5250Keyboard) ? 0x40 : 0x4;
    if ((state & osk::kCommand) != 0) flags |= 0x800;
    record.shift_state = flags;
    record.repeat_count = 1;
    return record;
}

void CPopupKeyboardHost::OnMouseOver(int key, std::uint32_t state) {
    if (!component_ || handle_ < 0) return;
    std::string status;
    // Key 0 leaves the status empty, as does a key without a text, so the call below clears the
    // line left by the previous key.
    if (key != 0) {
        const std::string text = GetKeyText(BuildKeyEvent(key, state));
        if (!text.empty()) {
            const QString label = session::LoadText(session::text_id::PcKeyLabel);
            status = ToCp1252(label) + " " + text;
        }
    }
    // A long key name is cut to what the status line holds.
    if (status.size() > kStatusBytes) status.resize(kStatusBytes);
    component_->SetStatusText(handle_, status.c_str());
}

void CPopupKeyboardHost::OnLanguageChange(std::uint16_t language) {
    if (!component_ || handle_ < 0 || language == 0) return;
    // The layout is given at creation, so a new language needs a new keyboard. Open shows it,
    // hence the earlier visibility is noted here and a hidden keyboard is hidden again.
    const bool was_visible = component_->IsKeyboardVisible(handle_) != 0;
    component_->DestroyKeyboard(handle_);
    handle_ = -1;
    Open(LayoutForLanguage(language));
    if (!was_visible) HideKeyboard();
}

void CPopupKeyboardHost::OnMdiActivate(bool activate, void* activated, void* deactivated) {
    if (!view_) return;
    ui::FrameWindow* frame = view_->GetParentFrame();
    if (!frame) return;
    // The keyboard returns only when the activation moves here from another window and this one is
    // not minimized. Focus then goes to the frame, so typing continues in the session.
    if (activated == frame && deactivated != nullptr && deactivated != frame && !frame->isMinimized()) {
        ShowKeyboard();
        frame->setFocus();
    } else if (!activate && deactivated == frame) {
        // Hidden, not destroyed, so the handle stays valid for the next activation.
        HideKeyboard();
    }
}

void CPopupKeyboardHost::ShowError(unsigned text_id) {
    IHostApplication* host = CurrentHostApplication();
    if (!host) return;
    const std::string text = session::LoadTextUtf8(text_id);
    host->ShowMessage(view_ ? view_->Id() : 0, text, host->GetApplicationName(),
                      mb::Ok | mb::IconExclamation);
}

void CPopupKeyboardHost::Close() {
    // The keyboard is destroyed while the component is still held. A second call finds nothing
    // left to do, so the destructor can follow an explicit Close.
    if (component_ && handle_ >= 0) component_->DestroyKeyboard(handle_);
    handle_ = -1;
    component_ = nullptr;
    subscriptions_.clear();
    events_ = nullptr;
}

}  // namespace keswin

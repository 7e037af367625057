/*
 * Hands host data from the communication and replay threads to the view's thread, one buffer at a
 * time, and answers the document's events for key maps, character translation, pasting and
 * transfer mode. CommReceive posts a copy of the bytes and waits until OnHostDataMessage has
 * processed it, which holds the sender to the speed of the display. CancelHostDataWaits breaks
 * those waits so that the threads can end. The session menu and the stored transfer and
 * translation settings are built on top of the base document's.
 */
#include "framework/session/all_em_doc.h"

#include "framework/session/emulator_automation.h"

#include "framework/session/capture_controller.h"
#include "interfaces/text_transfer.h"

#include <QApplication>
#include <cstdlib>

#include "framework/session/base_frame.h"
#include "framework/session/base_view.h"
#include "framework/session/session_messages.h"
#include "framework/session/session_texts.h"

namespace keswin::session {

namespace {

// After this many buffers a session counts as receiving, and its frame is told of new data.
constexpr std::uint32_t kArrivalThreshold = 10;

// The Character Conversion page of the session options.
constexpr int kConversionPage = 1;

struct CodePageRow {
    int code_page;
    unsigned text;
};

constexpr CodePageRow kOemCodePages[] = {
    {437, text_id::Codepage437}, {850, text_id::Codepage850}, {852, text_id::Codepage852},
    {855, text_id::Codepage855}, {857, text_id::Codepage857}, {860, text_id::Codepage860},
    {861, text_id::Codepage861}, {863, text_id::Codepage863}, {865, text_id::Codepage865},
    {866, text_id::Codepage866}, {869, text_id::Codepage869},
};

// The OEM code page of the platform.
constexpr int kOemCodePage = 437;

}  // namespace

CAllEmDoc::CAllEmDoc(const Personality& personality) : CVarnBaseDoc(personality) {
    SubscribeDocumentEvents();
    keymap_link_ = std::make_unique<CKeymapEditorLink>(GetEventManager());
    // The editor is optional: without it the session has no map editing, and nothing else changes.
    keymap_link_->CreateEditor(this, personality.keyboard_type);
}

CAllEmDoc::~CAllEmDoc() {
    // The replay and host-data threads must be gone before this class's members are.
    StopReplay();
    CleanUp();
    // The handlers capture this document, so they are unsubscribed while the members they use
    // still exist.
    subscriptions_.clear();
}

// The environment is read once, on the first call; later changes have no effect. Values from 0 to
// 10000 are taken, and text after the digits is ignored: "40ms" gives 40, while "abc" and "20000"
// both give the default of 25.
std::chrono::milliseconds CAllEmDoc::HandoverPause() {
    static const std::chrono::milliseconds pause = [] {
        if (const char* text = std::getenv("KESWIN_HANDOVER_PAUSE_MS")) {
            char* end = nullptr;
            const long value = std::strtol(text, &end, 10);
            if (end != text && value >= 0 && value <= 10000) return std::chrono::milliseconds(value);
        }
        return std::chrono::milliseconds(25);
    }();
    return pause;
}

void CAllEmDoc::SubscribeDocumentEvents() {
    IEventManager* events = GetEventManager();
    if (!events) return;
    const auto add = [&](const char* name, EventSubscription::Handler handler) {
        // Each subscription is owned by subscriptions_, so a handler stays registered until that
        // list is cleared.
        subscriptions_.push_back(std::make_unique<EventSubscription>(events, name, std::move(handler)));
    };
    add("KMEDGetDefMap", [this](EventBlock* block) {
        // The session's built-in map, connected or not, so that a new map keeps every key it has.
        if (!block || !block->arg) return 1;
        auto* request = reinterpret_cast<KbdMapDefaultRequest*>(block->arg);
        // Emptied first, so that without a built-in map the asker gets an empty block and not its
        // old content.
        request->block.clear();
        request->macro_text.clear();
        if (const BuiltInKeymap* map = EditorDefaultKeymap())
            request->block.assign(map->block.begin(), map->block.end());
        return 1;
    });
    add("XlateBufferEvent", [this](EventBlock* block) {
        // The event carries the address of the sender's record as an integer. The order and types
        // of these fields must match what the sender fills in, because the cast checks nothing.
        struct Record {
            std::uint8_t* buffer;
            int length;
            int direction;
            int engine;
        };
        if (!block || !block->arg) return 0;
        auto* record = reinterpret_cast<Record*>(block->arg);
        block->result = TranslateBuffer(record->buffer, record->length, record->direction, pc_file_format_,
                                        record->engine != 0);
        return 1;
    });
    add("XlateGetType", [this](EventBlock* block) {
        if (block && block->arg)
            *reinterpret_cast<std::string*>(block->arg) = TranslationTypeName().toStdString();
        return 1;
    });
    add("XlateDialogEvent", [this](EventBlock* block) {
        // A transfer dialog asks for the character conversion of the session: the session options
        // open on that page over the dialog that asked; the result says whether they changed.
        if (!block) return 0;
        bool changed = false;
        if (CVarnBaseView* view = GetView()) {
            QWidget* parent = QApplication::activeModalWidget();
            changed = view->DoSessionOptionsDialog(parent ? parent : view->window(), kConversionPage);
        }
        block->result = changed ? 1 : 0;
        // The type name is given back whether or not the options changed, and also when there is
        // no view to open them.
        if (block->extra) *reinterpret_cast<std::string*>(block->extra) = TranslationTypeName().toStdString();
        return 1;
    });
    add("MDIActivate", [](EventBlock*) { return 1; });
    add(kPasteTextEvent, [this](EventBlock* block) {
        // The capture and paste engine's text: a document that types into a terminal takes it.
        auto* request = block ? reinterpret_cast<PasteTextRequest*>(block->arg) : nullptr;
        if (!request || !request->text) return 0;
        // The event returns 1 even if PasteText declines the text; the asker has to look at typed
        // to learn the outcome.
        request->typed = PasteText(request->text, request->length);
        return 1;
    });
    add("XferSetXferMode", [this](EventBlock* block) {
        // Here the argument is the mode itself, not an address as in the other events.
        if (block) default_xfer_mode_ = static_cast<int>(block->arg);
        return 1;
    });
}

unsigned CAllEmDoc::OemCodePageTextId(int code_page) {
    for (const auto& row : kOemCodePages)
        if (row.code_page == code_page) return row.text;
    return text_id::CurrentCodepage;
}

QString CAllEmDoc::TranslationTypeName() const {
    return LoadText(pc_file_format_ ? OemCodePageTextId(kOemCodePage) : text_id::WindowsText);
}

// ---- the session menu -------------------------------------------------------------------------------

ui::MenuDescription CAllEmDoc::BuildSessionMenu() const {
    using ui::MenuItem;
    const auto t = [this](unsigned id) { return LoadText(id, SessionLanguage()); };
    ui::MenuDescription menu = CVarnBaseDoc::BuildSessionMenu();
    // The base gives File, Connection and Options; Edit goes after File, Transfer after Connection.
    MenuItem edit =
        MenuItem::Popup(t(text_id::MenuEdit),
                        {
                            MenuItem::Command(emulator_command::Copy, t(text_id::MenuCopy)),
                            MenuItem::Command(emulator_command::CopyTable, t(text_id::MenuCopyTable)),
                            MenuItem::Command(emulator_command::Paste, t(text_id::MenuPaste),
                                              QKeySequence(Qt::CTRL | Qt::Key_V)),
                            MenuItem::Separator(),
                            MenuItem::Command(emulator_command::SelectScreen, t(text_id::MenuSelectScreen)),
                            MenuItem::Command(emulator_command::SelectAll, t(text_id::MenuSelectAll)),
                            MenuItem::Separator(),
                            MenuItem::Command(emulator_command::ClearScreen, t(text_id::MenuClearScreen)),
                            MenuItem::Command(emulator_command::ClearHistory, t(text_id::MenuClearHistory)),
                            MenuItem::Command(emulator_command::ResetTerminal, t(text_id::MenuResetTerminal)),
                        });
    MenuItem transfer = MenuItem::Popup(
        t(text_id::MenuTransfer),
        {
            MenuItem::Command(emulator_command::XferSend, t(text_id::MenuXferSend)),
            MenuItem::Command(emulator_command::XferReceive, t(text_id::MenuXferReceive)),
            MenuItem::Command(emulator_command::XferDragDrop, t(text_id::MenuXferDragDrop),
                              QKeySequence(Qt::ALT | Qt::Key_D)),
            MenuItem::Command(emulator_command::XferCommandMode, t(text_id::MenuXferCommandMode),
                              QKeySequence(Qt::ALT | Qt::Key_Y)),
            MenuItem::Separator(),
            MenuItem::Command(emulator_command::XferProtocol, t(text_id::MenuXferProtocol)),
            MenuItem::Command(emulator_command::XferProperties, t(text_id::MenuXferProperties)),
            MenuItem::Separator(),
            MenuItem::Command(emulator_command::Capture, t(text_id::MenuStartCapture)),
            MenuItem::Command(emulator_command::Replay, t(text_id::MenuReplay)),
            MenuItem::Command(emulator_command::CopyToFile, t(text_id::MenuCopyToFile)),
            MenuItem::Command(emulator_command::PasteFromFile, t(text_id::MenuPasteFromFile)),
        });
    // The positions depend on the order of these two inserts. File, Connection, Options becomes
    // File, Edit, Connection, Options; index 3 then puts Transfer between Connection and Options.
    menu.insert(menu.begin() + 1, std::move(edit));
    menu.insert(menu.begin() + 3, std::move(transfer));
    // The transfer method names its own commands.
    if (xfer_host_) xfer_host_->InsertMenuItems(&menu);
    // Options must still be the last menu here. The inserts at 2 to 6 rely on each other and on at
    // least two base entries being present; what stood at index 2 ends up at index 7.
    std::vector<MenuItem>& options = menu.back().children;
    options.insert(options.begin() + 2,
                   MenuItem::Command(emulator_command::KeyboardMaps, t(text_id::MenuKeyboardMaps)));
    options.insert(options.begin() + 3,
                   MenuItem::Command(emulator_command::ButtonsDialog, t(text_id::MenuButtonsDialog)));
    options.insert(options.begin() + 4, MenuItem::Command(emulator_command::Buttons, t(text_id::MenuButtons),
                                                          QKeySequence(Qt::ALT | Qt::Key_B)));
    options.insert(options.begin() + 5,
                   MenuItem::Command(emulator_command::TogglePopup, t(text_id::MenuTogglePopup)));
    // Enabled only while the popup keyboard is open (the view's update handler).
    options.insert(options.begin() + 6,
                   MenuItem::Command(emulator_command::TogglePopupSize, t(text_id::MenuTogglePopupSize)));
    return menu;
}

// ---- hand-over ------------------------------------------------------------------------------------------

void CAllEmDoc::CommReceive(const std::uint8_t* data, int length, std::stop_token stop) {
    if (!data || length <= 0) return;
    if (IEventManager* events = GetEventManager()) {
        struct {
            const std::uint8_t* data;
            std::size_t length;
        } record{data, static_cast<std::size_t>(length)};
        // The record lives on this stack frame, so a handler may use it only during the call. The
        // event is fired before the turn is taken, and even when the hand-over has been cancelled.
        FireNamedEvent(events, "RecordIncomingDataEvent", reinterpret_cast<std::intptr_t>(&record));
    }
    if (cancel_.IsSet()) return;
    // A replay feeds the hand-over too: one buffer at a time, whoever sent it.
    {
        Waitable* turn[] = {&handover_, &cancel_};
        // Only index 0 means that the turn was obtained. Any other outcome leaves before the guard
        // below exists, so a turn that was never taken is not given back.
        if (WaitAny(turn, std::nullopt, stop) != 0) return;
    }
    // Gives the turn back on every later return. It is held through the pause too, so the next
    // sender cannot start before the pause is over.
    struct Release {
        Semaphore& turn;
        ~Release() { turn.Release(); }
    } release{handover_};
    // Cancelling may have happened while this thread waited for its turn.
    if (cancel_.IsSet()) return;
    // Shared with the message, because this call can return on a cancel while the message is still
    // queued; setting the event later must still be valid. The bytes are copied for the same
    // reason.
    auto done = std::make_shared<Event>(Event::Reset::Manual);
    HostDataBlock block{std::vector<std::uint8_t>(data, data + length), done};
    const MessageId id = RegisterMessage(kWmCommReceive);
    // If the post fails nobody would set the event, so waiting for it would last until a cancel or
    // stop.
    if (!PostMessage(CachedViewTarget(),
                     MakeMessage(id, static_cast<std::uintptr_t>(length), std::move(block))))
        return;
    Waitable* waits[] = {done.get(), &cancel_};
    if (WaitAny(waits, std::nullopt, stop) != 0) return;
    if (!SleepFor(HandoverPause(), stop)) return;
    // fetch_add returns the count before the addition: a previous 9 makes 10 and reaches the
    // threshold. From then on the frame is told of each further buffer. Buffers whose wait was
    // broken off are not counted.
    if (received_buffers_.fetch_add(1) + 1 >= kArrivalThreshold) {
        if (const TargetId frame = CachedFrameTarget())
            PostMessage(frame, Message{RegisterMessage(kWmHostDataArrived), 0, 0, nullptr});
    }
}

void CAllEmDoc::OnHostDataMessage(Message& message) {
    HostDataBlock* block = message.Get<HostDataBlock>();
    if (!block) return;
    // A closing document drops the bytes, but the event below is set all the same; otherwise the
    // sender would stay blocked.
    if (GetState() != DocState::Closing) ProcessReceivedData(block->bytes.data(), block->bytes.size());
    if (block->done) block->done->Set();
}

// Puts local text on the same path as host data, but takes no turn and has no event to wait for.
// True means that the message was posted, not that the text has been processed.
bool CAllEmDoc::EchoText(const std::uint8_t* data, std::size_t length) {
    if (!data || length == 0) return false;
    HostDataBlock block{std::vector<std::uint8_t>(data, data + length), nullptr};
    return PostMessage(CachedViewTarget(),
                       MakeMessage(RegisterMessage(kWmCommReceive), length, std::move(block)));
}

const AutomationTable<CSessionAutomation>& CAllEmDoc::AutomationMembers() const {
    // Built on the first call and shared by all documents that use this version, so rows must find
    // their session through the automation object they are given.
    static const SessionMembers members = [] {
        std::vector<SessionMember> rows = SessionAutomationRows();
        for (auto& row : EmulatorAutomationRows()) rows.push_back(std::move(row));
        return SessionMembers(std::move(rows));
    }();
    return members;
}

void CAllEmDoc::CancelHostDataWaits() {
    // Ends both waits in CommReceive, for the turn and for the view. While it stays set, further
    // buffers go no further than the record event.
    cancel_.Set();
}

// ---- hold and settings ------------------------------------------------------------------------------------

void CAllEmDoc::SetHoldState(bool hold) {
    // not_held_ is the opposite of hold_, so that a thread can wait for the hold to end. The two
    // must change together.
    hold_ = hold;
    if (hold) {
        not_held_.ResetEvent();
    } else {
        not_held_.Set();
    }
    if (CConnection* connection = GetConnection()) connection->SetHold(hold);
}

bool CAllEmDoc::LoadDocument(IConfigReadWrite* config) {
    if (!CVarnBaseDoc::LoadDocument(config)) return false;
    if (config) {
        // Only the value 1 switches these flags on; a missing entry or any other number, such as
        // 2, reads as off.
        pc_file_format_ = config->RawGetInt("CharacterTranslation", "PCFileFormat", 0) == 1;
        text_translation_ = config->RawGetInt("CharacterTranslation", "TextTranslateEnable", 0) == 1;
        binary_translation_ = config->RawGetInt("CharacterTranslation", "BinaryTranslateEnable", 0) == 1;
        default_xfer_mode_ = config->RawGetInt("Session Settings", "DefaultXferMode", 0);
    }
    // Also runs without a config, when the settings above keep their present values.
    ChooseTransferMethod(config);
    return true;
}

bool CAllEmDoc::SaveDocument(IConfigReadWrite* config) {
    if (config) {
        config->RawWriteInt("Session Settings", "DefaultXferMode", default_xfer_mode_);
        // Without a transfer method the entry is left alone, so a name already stored is not
        // overwritten with an empty one.
        if (xfer_host_) config->RawWriteString("Session Settings", "Xfer Method", xfer_host_->Name().c_str());
    }
    return CVarnBaseDoc::SaveDocument(config);
}

}  // namespace keswin::session

/*
 * Wires a 3270 session together: it builds the host stream with its callbacks, hands outgoing
 * records to the connection, and relays what the communication method reports to the stream and
 * the status bar. CreateHost makes the stream, OnLoaded adds the transfer side once an engine
 * exists and applies the stored link record, and Connect announces the terminal model before the
 * base class connects. The link record and device name are kept here, so a report that comes
 * before the stream can use it is not lost. Events from the stream go on to the session's
 * scripting object or the macro recorder.
 */
#include "emulator3270/ui/doc.h"

#include <algorithm>
#include <cstring>

#include "emulator3270/engine/key_caps.h"
#include "emulator3270/ui/action_map.h"
#include "emulator3270/ui/frame_wnd.h"
#include "emulator3270/ui/personality.h"
#include "framework/ibmhost/ui/tn_popup_keyboard.h"
#include "framework/session/event_subscription.h"
#include "framework/session/macro_recorder_bridge.h"
#include "framework/session/script_event_wait.h"
#include "framework/session/session_scripting.h"
#include "framework/textdisp/ui/text_disp_view.h"
#include "platform/text.h"
#include "utility/ui/menu_resources.h"

namespace keswin::tn3270 {

namespace {
// FireTerminalType passes on only codes in this range, both ends included. The frame's name table
// covers the same 16 codes, so the two must change together.
constexpr int kFirstModel = 21, kLastModel = 36;
/// FTP drag and drop, FTP command mode, transfer protocol.
constexpr unsigned kFtpTransferItems[] = {11101, 11102, 1103};
constexpr unsigned kClearScreenCommand = 32761;
// BuildSessionMenu reads entry 0 by position, so the clear command's text must stay first and its
// id must equal kClearScreenCommand.
constexpr StringEntry kMenuTexts[] = {{32761, "C&lear Unprotected Fields\tAlt+Z"}};
constexpr int k3270KeyboardType = 3;
}  // namespace

std::span<const StringEntry> DocumentMenuTexts() {
    return kMenuTexts;
}

void RemoveFtpTransferItems(ui::MenuDescription& menu) {
    std::erase_if(menu, [](const ui::MenuItem& item) {
        return std::find(std::begin(kFtpTransferItems), std::end(kFtpTransferItems), item.id) !=
               std::end(kFtpTransferItems);
    });
    // Submenus get the same treatment, separators included. A submenu that ends up empty keeps its
    // parent item.
    for (ui::MenuItem& item : menu) RemoveFtpTransferItems(item.children);
    // A separator left at an edge or beside another one goes too.
    for (std::size_t i = 0; i < menu.size();) {
        // After an erase the index stays put, because the next item has moved into its place. With
        // item, separator, separator, index 1 goes because a separator follows it; the one that
        // moves up is now last and goes too. The size test comes before menu[i + 1], which keeps
        // that index in range.
        const bool separator = menu[i].IsSeparator();
        const bool edge = i == 0 || i + 1 == menu.size() || menu[i + 1].IsSeparator();
        if (separator && edge && !menu.empty())
            menu.erase(menu.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

C3270Doc::C3270Doc(const session::Personality& personality) : CTnDoc(personality) {}

C3270Doc::~C3270Doc() = default;

std::unique_ptr<CTextDispHost> C3270Doc::CreateHost() {
    auto stream = std::make_unique<C3270HostStream>(Brantix3270Display(), *this);
    // The stream gets its record sender, script sink and Esc wait before anyone else sees it. The
    // callbacks point back to this document, so the document must outlive the stream's use of
    // them.
    stream->SetRecordSender(this);
    stream->SetScriptEventSink(this);
    stream->SetEscapeWait([this] { WaitForEscape(); });
    return stream;
}

std::unique_ptr<CNamedActionMap> C3270Doc::CreateMouseHandler(IConfigReadWrite* config, CTextDispView* view) {
    if (!GetHost() || !view || !view->Display()) return nullptr;
    auto map = std::make_unique<C3270ActionMap>(*GetHost(), view->Display());
    map->ExchangeMouseSettings(config, nullptr);
    return map;
}

int C3270Doc::OnLoaded() {
    C3270HostStream* stream = HostStream();
    if (!stream) return 0;
    // Built once, and only over a stream that already has its engine. A later call to OnLoaded
    // keeps the existing object.
    if (!transfer_ && stream->engine()) transfer_ = std::make_unique<C3270TransferGlue>(*this, *stream);
    stream->SetActive(true);
    // The session stays in line mode until the host takes a 3270 model: the communication method
    // reports the terminal type the host asked for, and a TN3270E link selects the 3270 engine. A
    // host that negotiates nothing is a line-mode host.
    ApplyLinkRecord();
    // The connection may already be up when loading ends. The stream then learns of it after the
    // link record, so its link mode is set first.
    if (IsConnected()) stream->SetConnected(true);
    return 1;
}

void C3270Doc::ShowModel(int model) {
    // The model pane shows the device name too, so this also runs when only the name changes.
    if (auto* child = dynamic_cast<C3270StatBarChild*>(GetStatBarChild()))
        child->ShowModel(model, device_name_);
}

bool C3270Doc::SetCursorPosition(int row, int column, int page) {
    C3270HostStream* stream = HostStream();
    if (!stream || !stream->engine()) return false;
    // Callers count from the document's coordinate origin, the engine from zero: with an origin of
    // 1, row 1 and column 1 become 0 and 0. The page is ignored.
    const int origin = CoordinateOrigin();
    stream->engine()->SetCursorPosition(row - origin, column - origin);
    return true;
}

bool C3270Doc::SendData(const std::uint8_t* data, std::size_t length) {
    C3270HostStream* stream = HostStream();
    if (!stream || !IsConnected()) return false;
    stream->SendData(data, static_cast<int>(length));
    return true;
}

void C3270Doc::FireTerminalType(int model) {
    // A code outside 21 to 36 is dropped without notice, and the terminal type set earlier stays
    // in force.
    if (model >= kFirstModel && model <= kLastModel) SetTermType(static_cast<COMM_TERMTYPE>(model));
}

bool C3270Doc::Connect(bool show_settings) {
    C3270HostStream* stream = HostStream();
    FireTerminalType(stream ? stream->current_model() : kFirstModel);
    // The stream goes to line mode before the base class connects, so the first host bytes meet
    // the right engine. A session that is already connected keeps its current engine.
    if (stream && !IsConnected()) stream->BeginConnection();
    return CTnDoc::Connect(show_settings);
}

bool C3270Doc::HandleTransferMessage(Message& message) {
    // Before OnLoaded has built the transfer side there is no screen to transfer through, so the
    // static refusal answers instead.
    if (transfer_) return transfer_->HandleTransferMessage(message);
    return C3270TransferGlue::RefuseWithoutScreen(*this, message);
}

void C3270Doc::OnNotifyDisconnected(bool by_host) {
    // A transfer does not outlive its connection: it ends now, with its message.
    if (transfer_) transfer_->Transfer().ConnectionLost();
    CTnDoc::OnNotifyDisconnected(by_host);
    if (C3270HostStream* stream = HostStream()) stream->ResetAfterDisconnect();
}

void C3270Doc::ApplyLinkRecord() {
    C3270HostStream* stream = HostStream();
    if (!stream) return;
    // The flags are passed by position, so their order must follow LinkFunctions. The stream
    // ignores the record while it has no host link, which is why OnLoaded applies it again.
    const CommLinkState& l = link_record_;
    stream->SetLinkRecord(
        static_cast<LinkMode>(l.state),
        {l.bind_image != 0, l.data_stream_ctl != 0, l.responses != 0, l.scs_ctl_codes != 0, l.sysreq != 0});
}

// The meaning of `a` depends on the id: a pointer to a std::string for the device name, to a
// CommLinkState for the link state. Both are copied before the call returns. The result is 1 for a
// report taken here and 0 for other ids or a null pointer.
int C3270Doc::CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) {
    if (id == kCallbackDeviceName && a) {
        const auto& name = *reinterpret_cast<const std::string*>(a);
        // A repeated name is still answered with 1, but the pane is not redrawn.
        if (name != device_name_) {
            device_name_ = name;
            if (C3270HostStream* stream = HostStream()) ShowModel(stream->current_model());
        }
        return 1;
    }
    if (id == kCallbackLinkState && a) {
        link_record_ = *reinterpret_cast<const CommLinkState*>(a);
        ApplyLinkRecord();
        return 1;
    }
    return 0;
}

bool C3270Doc::TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                               bool engine) {
    if (!engine) return CTnDoc::TranslateBuffer(buffer, length, direction, pc_file_format, engine);
    // An empty buffer counts as translated, even when the pointer is null or line mode is active,
    // because this test comes before the others.
    if (length <= 0) return true;
    C3270HostStream* stream = HostStream();
    if (!buffer || !stream || !stream->engine() || stream->line_mode_selected()) return false;
    stream->engine()->ToWindows({buffer, static_cast<std::size_t>(length)});
    return true;
}

void C3270Doc::OnReplayState(bool replaying) {
    // The two settings move in opposite directions: replay on means offline with a pause after
    // each Write, and replay off undoes both.
    SetOnline(!replaying);
    if (C3270HostStream* stream = HostStream(); stream && stream->engine())
        stream->engine()->SetPauseAfterWrite(replaying);
}

std::unique_ptr<CPopupKeyboardHost> C3270Doc::CreatePopupKeyboard() {
    const KeyCapTable& caps = KeyCapsForLanguage(CTnPopupKeyboard::KeyboardLayoutLanguage());
    // The table is captured by reference and must live as long as the popup keyboard uses this
    // function. Key codes outside the table give 0, and the third level wins over shift when both
    // are set.
    auto caps_of = [&caps](int key, bool shifted, bool third) -> std::uint16_t {
        if (key < 0 || key >= kKeyCodes) return 0;
        const KeyCap& cap = caps[static_cast<std::size_t>(key)];
        return third ? cap.third : shifted ? cap.shifted : cap.plain;
    };
    return std::make_unique<CTnPopupKeyboard>(GetEventManager(), k3270KeyboardType, this, caps_of,
                                              LoadText(texts::MapNotActive));
}

ui::MenuDescription C3270Doc::BuildSessionMenu() const {
    ui::MenuDescription menu = CTnDoc::BuildSessionMenu();
    // On a 3270 the clear command clears the unprotected fields.
    // In the session's language, from the texts that the framework's language modules carry.
    static const bool registered = (RegisterStringTable(BrantixPersonality().resource_key, kMenuTexts), true);
    static_cast<void>(registered);
    // The lookup relies on the registration above, which runs only on the first call. If no text
    // is found for the session's language, the built-in one is used.
    InsertLocalMenuItem(&menu, kClearScreenCommand,
                        FindString(BrantixPersonality().resource_key, kMenuTexts[0].id, SessionLanguage())
                            .value_or(kMenuTexts[0].text));
    const session::CCommMethod* method = GetCommMethod();
    // The method name is compared without regard to case. With no method chosen yet, the transfer
    // items stay.
    if (method && text::EqualsNoCase(method->name, "MSSNA")) RemoveFtpTransferItems(menu);
    return menu;
}

bool C3270Doc::SendRecord(std::span<const std::uint8_t> data) {
    // With no connection the record is not queued: the caller gets false.
    session::CConnection* connection = GetConnection();
    return connection && connection->SendData(data.data(), data.size(), true);
}

bool C3270Doc::SendRecordWithHeader(std::span<const std::uint8_t> header,
                                    std::span<const std::uint8_t> data) {
    session::CConnection* connection = GetConnection();
    return connection &&
           connection->SendDataWithHeader(data.data(), data.size(), header.data(), header.size(), true);
}

void C3270Doc::OnNewScreen() {
    session::RecordNewScreen(GetEventManager());
    if (session::CSessionScripting* scripting = GetScripting())
        scripting->OnEvent(session::kScriptEventHostWrite, 0);
}

void C3270Doc::OnEventWaitEvent(int event) {
    // A finished write is reported once, by OnNewScreen.
    if (event == session::kScriptEventHostWrite) return;
    if (session::CSessionScripting* scripting = GetScripting()) scripting->OnEvent(event, 0);
}

void C3270Doc::OnRecordKey(std::string_view name) {
    session::RecordSynchKey(GetEventManager(), name);
}

void C3270Doc::OnRecordOutgoingData(bool hidden, std::string_view characters) {
    session::RecordSynchOutgoingData(GetEventManager(), hidden, characters);
}

}  // namespace keswin::tn3270

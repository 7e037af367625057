#include "emulator5250/ui/doc.h"

#include <algorithm>

#include "emulator5250/engine/key_tables.h"
#include "emulator5250/ui/action_map.h"
#include "emulator5250/ui/frame_wnd.h"
#include "emulator5250/ui/personality.h"
#include "framework/emulator/ui_text.h"
#include "framework/ibmhost/ui/tn_popup_keyboard.h"
#include "framework/textdisp/ui/text_disp_view.h"

namespace keswin::tn5250 {

namespace {

/// Removes the commands `ids` from a menu, at every depth.
void RemoveCommands(std::vector<ui::MenuItem>& items, std::initializer_list<unsigned> ids) {
    std::erase_if(items, [&](const ui::MenuItem& item) {
        return item.children.empty() && item.id != 0 &&
               std::find(ids.begin(), ids.end(), item.id) != ids.end();
    });
    for (ui::MenuItem& item : items) RemoveCommands(item.children, ids);
}

constexpr int k5250KeyboardType = 4;

bool IsAppcMethod(std::string_view name) {
    const auto same = [&](std::string_view other) {
        return name.size() == other.size() &&
               std::equal(name.begin(), name.end(), other.begin(),
                          [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    return same("MSAPPC") || same("NVAPPC");
}

}  // namespace

C5250Doc::C5250Doc(const session::Personality& personality) : CTnDoc(personality) {}

C5250Doc::~C5250Doc() = default;

std::unique_ptr<CPopupKeyboardHost> C5250Doc::CreatePopupKeyboard() {
    auto caps_of = [](int key, bool shifted, bool third) -> std::uint16_t {
        const KeyRow& row = LookUpKey(third ? Bank::kThird : shifted ? Bank::kSecond : Bank::kPlain, key);
        return row.function == KeyFunction::kCharacter ? static_cast<std::uint16_t>(row.argument) : 0;
    };
    return std::make_unique<CTnPopupKeyboard>(GetEventManager(), k5250KeyboardType, this, caps_of,
                                              LoadText(texts::MapNotActive));
}

std::unique_ptr<CTextDispHost> C5250Doc::CreateHost() {
    auto stream = std::make_unique<C5250HostStream>(Corvane5250Display(), *this);
    stream->SetRecordSender([this](std::span<const std::uint8_t> record) {
        session::CConnection* connection = GetConnection();
        return IsConnected() && connection && connection->SendData(record.data(), record.size(), true);
    });
    return stream;
}

std::unique_ptr<CNamedActionMap> C5250Doc::CreateMouseHandler(IConfigReadWrite* config, CTextDispView* view) {
    if (!GetHost() || !view || !view->Display()) return nullptr;
    auto map = std::make_unique<C5250ActionMap>(*GetHost(), view->Display());
    map->ExchangeMouseSettings(config, nullptr);
    return map;
}

int C5250Doc::OnLoaded() {
    C5250HostStream* stream = HostStream();
    if (!stream) return 0;
    stream->SetLinkMode(link_mode_);
    stream->SetActive(true);
    stream->SetTerminalType(stream->engine().GetModel());
    if (IsConnected()) stream->SetConnected(true);
    return 1;
}

void C5250Doc::ShowModel(int model) {
    if (auto* child = dynamic_cast<C5250StatBarChild*>(GetStatBarChild())) child->ShowModel(model);
}

void C5250Doc::ReceiveDisplayKey(CKey& key) {
    if (C5250HostStream* stream = HostStream()) stream->ReceiveKey(&key);
}

bool C5250Doc::SetCursorPosition(int row, int column, int) {
    C5250HostStream* stream = HostStream();
    if (!stream) return false;
    const auto& space = stream->engine().Space();
    const int origin = CoordinateOrigin();
    const int r = row - origin, c = column - origin;
    if (r < 0 || c < 0 || r >= space.Rows() || c >= space.Columns()) return false;
    return stream->engine().MoveCursor(r * space.Columns() + c, false);
}

void C5250Doc::KeyboardReceive(CKey* key) {
    // The terminal answers false only without a screen or a connection; then the plain session's
    // handling applies.
    C5250HostStream* stream = HostStream();
    if (key && stream && stream->ReceiveKey(key)) return;
    CTnDoc::KeyboardReceive(key);
}

bool C5250Doc::SendData(const std::uint8_t* data, std::size_t length) {
    C5250HostStream* stream = HostStream();
    if (!stream || !IsConnected()) return false;
    return stream->SendRecord({data, length});
}

void C5250Doc::FireTerminalType(int model) {
    if (C5250HostStream::IsOwnModel(model)) SetTermType(static_cast<COMM_TERMTYPE>(model));
}

bool C5250Doc::Connect(bool show_settings) {
    C5250HostStream* stream = HostStream();
    FireTerminalType(stream ? stream->engine().GetModel() : kDefaultModel);
    return CTnDoc::Connect(show_settings);
}

void C5250Doc::OnNotifyDisconnected(bool by_host) {
    if (C5250HostStream* stream = HostStream()) stream->ClearScreen();
    CTnDoc::OnNotifyDisconnected(by_host);
}

int C5250Doc::CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) {
    if (id == kCallbackLinkState && a) {
        link_mode_ = static_cast<int>(reinterpret_cast<const CommLinkState*>(a)->state);
        if (C5250HostStream* stream = HostStream()) stream->SetLinkMode(link_mode_);
        return 1;
    }
    if (id == kCallbackDeviceName && a) {
        // The name the method reports for the terminal; a new one refreshes the model pane.
        const auto& name = *reinterpret_cast<const std::string*>(a);
        if (name != device_name_) {
            device_name_ = name;
            if (C5250HostStream* stream = HostStream()) ShowModel(stream->current_model());
        }
        return 1;
    }
    return 0;
}

bool C5250Doc::TranslateBuffer(std::uint8_t* buffer, int length, int direction, bool pc_file_format,
                               bool engine) {
    if (!engine) return CTnDoc::TranslateBuffer(buffer, length, direction, pc_file_format, engine);
    if (length <= 0) return true;
    C5250HostStream* stream = HostStream();
    if (!buffer || !stream || stream->line_mode_selected()) return false;
    const C5250CodePage& code_page = stream->engine().CodePage();
    for (int i = 0; i < length; ++i) buffer[i] = code_page.ToWindows(buffer[i]);
    return true;
}

ui::MenuDescription C5250Doc::BuildSessionMenu() const {
    ui::MenuDescription menu = CTnDoc::BuildSessionMenu();
    using namespace session::emulator_command;
    RemoveCommands(menu, {XferSend, XferReceive, XferProtocol, XferProperties});
    const session::CCommMethod* method = GetCommMethod();
    if (link_mode_ == kLinkAppc || (method && IsAppcMethod(method->name)))
        RemoveCommands(menu, {XferDragDrop, XferCommandMode});
    return menu;
}

std::optional<C5250SessionQueries> C5250Doc::Queries() const {
    C5250HostStream* stream = HostStream();
    if (!stream) return std::nullopt;
    return C5250SessionQueries(stream->engine());
}

bool C5250Doc::InsertMode() const {
    const auto q = Queries();
    return q && q->InsertMode();
}
bool C5250Doc::KeyboardLocked() const {
    const auto q = Queries();
    return q && q->KeyboardLocked();
}
int C5250Doc::FieldStartRow() const {
    const auto q = Queries();
    return q ? q->FieldStartRow() : 1;
}
int C5250Doc::FieldStartCol() const {
    const auto q = Queries();
    return q ? q->FieldStartCol() : 1;
}
int C5250Doc::FieldEndRow() const {
    const auto q = Queries();
    return q ? q->FieldEndRow() : 1;
}
int C5250Doc::FieldEndCol() const {
    const auto q = Queries();
    return q ? q->FieldEndCol() : 1;
}
bool C5250Doc::FieldModified() const {
    const auto q = Queries();
    return q && q->FieldModified();
}
bool C5250Doc::BufferFormatted() const {
    const auto q = Queries();
    return q && q->BufferFormatted();
}
bool C5250Doc::BufferModified() const {
    const auto q = Queries();
    return q && q->BufferModified();
}
std::string C5250Doc::FieldText(int row, int column) const {
    const auto q = Queries();
    return q ? q->FieldText(row, column) : std::string();
}
std::optional<std::string> C5250Doc::NativeScreenText(int row, int column, int end_row,
                                                      int end_column) const {
    const auto q = Queries();
    if (!q) return std::nullopt;
    return q->NativeScreenText(row, column, end_row, end_column);
}
bool C5250Doc::IsFieldMark(int row, int column) const {
    const auto q = Queries();
    return q && q->IsFieldMark(row, column);
}
bool C5250Doc::IsProtected(int row, int column) const {
    const auto q = Queries();
    return !q || q->IsProtected(row, column);
}
bool C5250Doc::IsNumeric(int row, int column) const {
    const auto q = Queries();
    return q && q->IsNumeric(row, column);
}

std::string C5250Doc::TranslateText(const std::string& text, bool native) const {
    C5250HostStream* stream = HostStream();
    if (!native || !stream) return text;
    std::string out(text.size(), ' ');
    const C5250CodePage& code_page = stream->engine().CodePage();
    std::transform(text.begin(), text.end(), out.begin(), [&](char c) {
        return static_cast<char>(code_page.ToWindows(static_cast<std::uint8_t>(c)));
    });
    return out;
}

}  // namespace keswin::tn5250

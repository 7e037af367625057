#include "emulator5250/ui/doc.h"

#include <algorithm>

#include "emulator5250/ui/personality.h"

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

bool IsAppcMethod(std::string_view name) {
    const auto same = [&](std::string_view other) {
        return name.size() == other.size() &&
               std::equal(name.begin(), name.end(), other.begin(),
                          [](char a, char b) { return (a | 0x20) == (b | 0x20); });
    };
    return same("MSAPPC") || same("NVAPPC");
}

}  // namespace

C5250Doc::C5250Doc(const session::Personality& personality) : CTnDoc(personality, Corvane5250Display()) {}

C5250Doc::~C5250Doc() {
    ReleaseViews();
    stream_.reset();
}

bool C5250Doc::AttachDisplay(DisplaySurface* surface, C5250StatusSink* status) {
    stream_ = std::make_unique<C5250HostStream>(Corvane5250Display(), *this);
    stream_->SetRecordSender([this](std::span<const std::uint8_t> record) {
        session::CConnection* connection = GetConnection();
        return IsConnected() && connection && connection->SendData(record.data(), record.size(), true);
    });
    if (!stream_->Initialize(surface)) {
        stream_.reset();
        return false;
    }
    if (const ComPtr<IConfigReadWrite> settings = TakeOpenedSettings())
        stream_->ReadWriteConfig(settings.Get());
    stream_->SetLinkMode(link_mode_);
    stream_->InitializeDisplay();
    stream_->SetStatusSink(status);
    stream_->SetActive(true);
    stream_->SetTerminalType(stream_->engine().GetModel());
    if (IsConnected()) stream_->SetConnected(true);
    return true;
}

void C5250Doc::DetachDisplay() {
    ReleaseViews();
    stream_.reset();
}

void C5250Doc::ProcessReceivedData(const std::uint8_t* data, std::size_t length) {
    if (stream_ && data && length) stream_->ReceiveLinkData({data, length});
}

bool C5250Doc::SendData(const std::uint8_t* data, std::size_t length) {
    if (!stream_ || !IsConnected()) return false;
    return stream_->SendRecord({data, length});
}

void C5250Doc::ReceiveKey(CKey& key) {
    if (stream_) stream_->ReceiveKey(&key);
}

int C5250Doc::CurrentModel() const {
    return stream_ ? stream_->engine().GetModel() : kDefaultModel;
}

void C5250Doc::OnNotifyConnected() {
    CTnDoc::OnNotifyConnected();
    if (stream_) stream_->SetConnected(true);
}

void C5250Doc::OnNotifyDisconnected(bool by_host) {
    // The screen goes blank at the normal size before the base handling.
    if (stream_) {
        stream_->ClearScreen();
        stream_->SetConnected(false);
    }
    CTnDoc::OnNotifyDisconnected(by_host);
}

int C5250Doc::CommMethodCallback(CALLBACK_IDS id, std::uintptr_t a, std::uintptr_t) {
    if (id == kCallbackLinkState && a) {
        link_mode_ = static_cast<int>(reinterpret_cast<const CommLinkState*>(a)->state);
        if (stream_) stream_->SetLinkMode(link_mode_);
        return 1;
    }
    return id == kCallbackDeviceName ? 1 : 0;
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
    if (!stream_) return std::nullopt;
    return C5250SessionQueries(stream_->engine());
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
std::optional<std::vector<std::uint8_t>> C5250Doc::NativeScreenText(int row, int column, int end_row,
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
    if (!native || !stream_) return text;
    std::string out(text.size(), ' ');
    const C5250CodePage& code_page = stream_->engine().CodePage();
    std::transform(text.begin(), text.end(), out.begin(), [&](char c) {
        return static_cast<char>(code_page.ToWindows(static_cast<std::uint8_t>(c)));
    });
    return out;
}

bool C5250Doc::SetCursorPosition(int row, int column) {
    if (!stream_) return false;
    const auto& space = stream_->engine().Space();
    if (row < 1 || column < 1 || row > space.Rows() || column > space.Columns()) return false;
    return stream_->engine().MoveCursor((row - 1) * space.Columns() + column - 1, false);
}

}  // namespace keswin::tn5250

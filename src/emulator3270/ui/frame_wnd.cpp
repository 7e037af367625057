/*
 * Shows a 3270 session's state around its view: the model and device name in the status bar, and
 * the status line below the screen. SetHost ties the status line to the current stream in both
 * directions: the line reads the engine's status panes, and the stream tells the line when to
 * redraw. The line is created for the first 3270 host and reused for later ones.
 */
#include "emulator3270/ui/frame_wnd.h"

#include <array>

#include "emulator3270/ui/host_stream.h"
#include "emulator3270/ui/status_line.h"
#include "framework/emulator/ui_text.h"
#include "platform/text.h"

namespace keswin::tn3270 {

namespace {
constexpr int kFirstModel = 21;
// The position in this table is the model code minus 21, so the order must not change.
constexpr std::array<UiText, 16> kModelNames = {{
    {877, "3278-2"},
    {878, "3278-3"},
    {879, "3278-4"},
    {880, "3278-5"},
    {881, "3279-2"},
    {882, "3279-3"},
    {883, "3279-4"},
    {884, "3279-5"},
    {885, "3278-2E"},
    {886, "3278-3E"},
    {887, "3278-4E"},
    {888, "3278-5E"},
    {889, "3279-2E"},
    {890, "3279-3E"},
    {891, "3279-4E"},
    {892, "3279-5E"},
}};
}  // namespace

QString C3270StatBarChild::ModelName(int model) {
    // Code 21 gives index 0, "3278-2", and code 36 gives index 15, "3279-5E". Code 20 gives -1 and
    // code 37 gives 16; both fall outside the table and show the unknown text.
    const int index = model - kFirstModel;
    const UiText& text = index >= 0 && index < static_cast<int>(kModelNames.size())
                             ? kModelNames[static_cast<std::size_t>(index)]
                             : texts::UnknownModel;
    return QString::fromStdString(text::Cp1252ToUtf8(LoadText(text)));
}

void C3270StatBarChild::ShowModel(int model, const std::string& device_name) {
    session::CPaneCtrl* pane = PaneAt(Model);
    if (!pane) return;
    QString text = ModelName(model);
    if (!device_name.empty()) text += QStringLiteral("  ") + QString::fromStdString(device_name);
    pane->SetText(text);
}

C3270FrameWnd::~C3270FrameWnd() = default;

void C3270FrameWnd::SetHost(CTextDispHost* host) {
    auto* old_stream = dynamic_cast<C3270HostStream*>(Host());
    // The old stream must let go of the status line before the base class replaces the host, since
    // Host() no longer returns it afterwards. Setting the same host again skips this.
    if (old_stream && old_stream != host) old_stream->SetStatusSink(nullptr);
    CTextDispFrameWnd::SetHost(host);
    auto* stream = dynamic_cast<C3270HostStream*>(host);
    if (!stream) {
        if (status_line_) status_line_->SetPanes(nullptr);
        return;
    }
    if (!status_line_) {
        status_line_ = new C3270StatusLine;
        SetBottomBar(status_line_);
    }
    // The panes come first, because SetStatusSink at once sends colours and asks for a full
    // redraw.
    status_line_->SetPanes(stream->engine() ? &stream->engine()->State().status : nullptr);
    stream->SetStatusSink(status_line_);
}

int C3270FrameWnd::SizedText() {
    CTextDispHost* host = Host();
    if (!status_line_ || !host || !host->display()) return 0;
    return status_line_->SizeTextToCells(host->display()->cell_width(), host->display()->cell_height()) ? 1
                                                                                                        : 0;
}

std::unique_ptr<CTextStatBarChild> C3270FrameWnd::AllocStatBarChild() {
    return std::make_unique<C3270StatBarChild>(Host());
}

bool C3270FrameWnd::OnUpdateCommand(unsigned id, ui::CommandState& state) {
    // Pane ids map to pane numbers from zero, so id 104 asks for pane 2. Without a status line the
    // command is still answered as enabled, with its text left alone.
    if (id >= kFirstPaneId && id <= kLastPaneId) {
        state.enabled = true;
        if (status_line_) state.text = status_line_->PaneText(static_cast<int>(id - kFirstPaneId));
        return true;
    }
    return CTextDispFrameWnd::OnUpdateCommand(id, state);
}

}  // namespace keswin::tn3270

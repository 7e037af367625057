#include "emulator5250/engine/host_link.h"

#include "emulator5250/engine/sense_codes.h"

namespace keswin::tn5250 {

C5250HostLink::C5250HostLink(std::unique_ptr<C5250CodePage> code_page, C5250Settings settings)
    : engine_(std::make_unique<C5250Engine>(*this, std::move(code_page), settings)) {}

bool C5250HostLink::ReceiveHostData(std::span<const std::uint8_t> bytes) {
    data_seen_ = true;
    if (link_mode_ != kLinkAppc) return engine_->ReceiveHostData(bytes) == 0;
    return framer_.Feed(bytes,
                        [&](std::span<const std::uint8_t> record) { return engine_->ProcessRecord(record); });
}

bool C5250HostLink::KeyboardInput(const KeyRecord& key) {
    if (!data_seen_) return true;
    engine_->ExecuteKeyAction(key);
    return true;
}

void C5250HostLink::SetOnline(bool online) {
    engine_->SetSendingEnabled(online ? 1 : 0);
    engine_->SetIndicator(indicator::kSystemAvailable, online);
}

bool C5250HostLink::AlternateSize() const {
    const auto& ps = engine_->Space();
    return ps.Columns() == kAlternateColumns && ps.Rows() == kAlternateRows;
}

bool C5250HostLink::SendData(std::span<const std::uint8_t> record) {
    return connection_ ? connection_(record) : false;
}

void C5250HostLink::CellsChanged(int row, int first, int last, std::span<const C5250DisplayCell> cells) {
    if (display_) display_->CellsChanged(row, first, last, cells);
}
void C5250HostLink::EndCellUpdate(bool forced) {
    if (display_) display_->EndCellUpdate(forced);
}
void C5250HostLink::SetScreenSize(int rows, int columns) {
    if (display_) display_->SetScreenSize(rows, columns);
}
void C5250HostLink::CursorMoved(int row, int column) {
    if (display_) display_->CursorMoved(row, column);
}
void C5250HostLink::IndicatorChanged(int indicator, bool on) {
    if (display_) display_->IndicatorChanged(indicator, on);
}
void C5250HostLink::ErrorNumberChanged(int code) {
    if (display_) display_->ErrorNumberChanged(code);
}
void C5250HostLink::SoundAlarm() {
    if (display_) display_->SoundAlarm();
}
void C5250HostLink::KeyDropped() {
    if (display_) display_->KeyDropped();
}
void C5250HostLink::AidSent(std::uint8_t aid) {
    if (display_) display_->AidSent(aid);
}
void C5250HostLink::NewScreen() {
    if (display_) display_->NewScreen();
}
void C5250HostLink::RecordKey(std::string_view name) {
    if (display_) display_->RecordKey(name);
}
void C5250HostLink::RecordOutgoingData(bool hidden, std::string_view characters) {
    if (display_) display_->RecordOutgoingData(hidden, characters);
}
void C5250HostLink::SetAlternateCursor(bool on) {
    if (display_) display_->SetAlternateCursor(on);
}
void C5250HostLink::SetBlinkingCursor(bool on) {
    if (display_) display_->SetBlinkingCursor(on);
}
bool C5250HostLink::EnglishUiLanguage() const {
    return display_ ? display_->EnglishUiLanguage() : true;
}

}  // namespace keswin::tn5250

#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <string>

#include "emulator5250/ui/status_sink.h"
#include "framework/textdisp/ui/old_status_bar.h"

namespace keswin::tn5250 {

/// The operator information line of a 5250 session: a self-drawn bar under the screen, inside the
/// session frame, with seven panes (system available, message waiting, input inhibited, the
/// operator error number, shift, insert and the cursor position; command ids 102-108), in the
/// colour pair of the operator information area, the error number in red, its symbols at the size
/// of the screen's cells. The host stream sets the indicators, the error number, the cursor and the
/// colours; each change queues one repaint. The 5250 frame owns it; UI thread only.
class C5250StatusLine final : public COldStatusBar, public C5250StatusSink {
public:
    static constexpr int kPanes = 7;
    static constexpr int kAllPanes = 99;
    static constexpr unsigned kFirstPaneId = 102;

    explicit C5250StatusLine(QWidget* parent = nullptr);

    /// A pane's text as drawn (symbols as their characters); blanks for an index outside 0-6.
    QString PaneText(int pane) const;
    /// The pane that shows an indicator, or -1 when it has none.
    static int PaneOfIndicator(int indicator);
    /// How many times the line was asked to repaint a pane.
    int RepaintRequests() const { return repaint_requests_; }

    // C5250StatusSink
    void SetIndicator(int indicator, bool on) override;
    void SetCursorPosition(int row, int column) override;
    void SetErrorNumber(int code) override;
    void SetColors(std::uint32_t foreground, std::uint32_t background) override;
    bool SizedText(int cell_width, int cell_height) override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void InvalidatePane(int pane);
    void LayoutPanes();

    std::array<std::string, kPanes> texts_;
    std::uint32_t foreground_ = 0x0000FF00, background_ = 0;
    int last_error_ = 0;
    int repaint_requests_ = 0;
    bool repaint_queued_ = false;
};

}  // namespace keswin::tn5250

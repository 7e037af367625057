#pragma once

#include <QString>
#include <string>

#include "emulator3270/engine/status_panes.h"
#include "emulator3270/ui/host_stream.h"
#include "framework/textdisp/ui/old_status_bar.h"

namespace keswin::tn3270 {

/// The operator information area of a 3270 session: a bar under the screen, inside the session
/// frame, with the seven panes of the engine's status texts (command ids 102-108), drawn in the
/// display's colours with the symbols of the 3270 status line at the size of the screen's cells.
/// The host stream tells it which pane changed; the repaint is queued, so it happens after the
/// engine's call returns. The 3270 frame owns it; UI thread only.
class C3270StatusLine final : public COldStatusBar, public C3270StatusSink {
public:
    static constexpr unsigned kFirstPaneId = 102;

    explicit C3270StatusLine(QWidget* parent = nullptr);

    /// The pane texts come from these panes (the engine's); null shows blanks.
    void SetPanes(const C3270StatusPanes* panes);
    /// A pane's text as drawn, symbols turned into their characters.
    QString PaneText(int pane) const;
    /// The text of one pane's glyph bytes.
    static QString GlyphsToText(const std::string& glyphs);
    /// Sizes the symbols to the screen's cells; true when the size changed.
    bool SizeTextToCells(int cell_width, int cell_height);

    // C3270StatusSink
    void InvalidatePane(int pane) override;
    void SetStatusColours(std::uint32_t foreground, std::uint32_t background) override;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void TakePaneTexts();
    void LayoutPanes();

    const C3270StatusPanes* panes_ = nullptr;
    std::uint32_t foreground_ = 0x0000FFFF, background_ = 0;
    bool repaint_queued_ = false;
};

}  // namespace keswin::tn3270

#pragma once

#include <QFont>
#include <QRect>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace keswin {

/// A self-drawn status bar of panes inside a session frame: each pane has a command id, a style,
/// a width in pixels and a text; a stretch pane takes the spare width. The 3270 operator
/// information area derives from it and draws its own panes. UI thread only.
class COldStatusBar : public QWidget {
    Q_OBJECT
public:
    /// Pane styles.
    static constexpr std::uint32_t kNoBorders = 0x0100, kPopOut = 0x0200, kDisabled = 0x04000000,
                                   kStretch = 0x08000000;
    static constexpr int kGap = 2, kBorder = 2;

    explicit COldStatusBar(QWidget* parent = nullptr);

    /// Makes `ids.size()` panes. A pane with an id gets the width of its text (from `text_of`);
    /// id 0 gives a quarter of the screen's width and, as the first pane, stretch without borders.
    /// False when a text cannot be found.
    bool SetIndicators(std::span<const unsigned> ids,
                       const std::function<std::optional<QString>(unsigned)>& text_of);
    int PaneCount() const { return static_cast<int>(panes_.size()); }
    int CommandToIndex(unsigned id) const;
    QRect GetItemRect(int index) const;
    std::uint32_t GetPaneStyle(int index) const;
    void SetPaneStyle(int index, std::uint32_t style);
    void SetPaneInfo(int index, unsigned id, std::uint32_t style, int width);
    /// Stores a pane's text (an empty one as none); false for a bad index. The same text changes
    /// nothing; `update` repaints the pane.
    bool SetPaneText(int index, const QString& text, bool update = true);
    QString GetPaneText(int index) const;
    /// The text of the pane with id 0, as a window text; empty without one.
    QString BarText() const;
    bool SetBarText(const QString& text);
    /// How many times a pane was repainted on request (for tests of needless repaints).
    int repaint_requests() const { return repaint_requests_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    /// Repaints one pane.
    void InvalidatePaneRect(int index);
    /// Takes the size of the screen's cells that the bar's text follows; false when the bar should
    /// keep its size: the cells are as they were, or not valid, or they swing back.
    bool TakeCellSize(int cell_width, int cell_height);
    int cell_width() const { return cell_width_; }
    int cell_height() const { return cell_height_; }

    struct Pane {
        unsigned id = 0;
        std::uint32_t style = 0;
        int width = 0;
        std::optional<QString> text;
    };
    std::vector<Pane> panes_;

private:
    int repaint_requests_ = 0;
    int cell_width_ = 0, cell_height_ = 0;
    // The cells that the bar was sized to before the present ones, and the size of the frame then.
    int previous_width_ = 0, previous_height_ = 0;
    QSize sized_in_;
};

}  // namespace keswin

#pragma once

#include <QWidget>
#include <functional>

#include "framework/emulator/ui/emulation_records.h"

namespace keswin {

/// The ruler of the Tabs page: columns 1-132 in steps of 7 pixels with their tab stops, scrolled
/// by the page's scroll bar. The column under the pointer is marked; a click toggles its stop.
class CTabRuler final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kColumnWidth = 7;
    static constexpr int kFirstPosition = 7, kLastPosition = 938;

    CTabRuler(TabStopBlock& stops, QWidget* parent);

    /// The scroll position in pixels (7-938 less the ruler's width).
    void SetScrollPosition(int position);
    int ScrollPosition() const { return position_; }
    int LargestPosition() const;
    /// The column at an x of the ruler, or 0 outside the columns.
    int ColumnAt(int x) const;
    /// Called after a click changed a stop.
    std::function<void()> changed;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    TabStopBlock& stops_;
    int position_ = kFirstPosition;
    int marked_ = -1;
};

}  // namespace keswin

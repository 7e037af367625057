#include "framework/emulator/ui/color_cell_grid.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "utility/ui/loc_color_dialog.h"

namespace keswin {

namespace {
constexpr int kMargin = 6, kGap = 7, kCell = 18;
}

CColorCellGrid::CColorCellGrid(int rows, int columns, QWidget* parent)
    : QWidget(parent), rows_(rows), columns_(columns), cells_(static_cast<std::size_t>(rows * columns), 0) {
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

QSize CColorCellGrid::sizeHint() const {
    return {2 * kMargin + columns_ * kCell + (columns_ - 1) * kGap,
            2 * kMargin + rows_ * kCell + (rows_ - 1) * kGap};
}

void CColorCellGrid::SetColors(std::span<const ColorRef> colors) {
    temporary_ = false;
    selected_ = -1;
    for (std::size_t i = 0; i < cells_.size() && i < colors.size(); ++i) cells_[i] = colors[i];
    update();
}

void CColorCellGrid::SetCellColor(int index, ColorRef color) {
    if (index < 0 || index >= CellCount()) return;
    cells_[static_cast<std::size_t>(index)] = color;
    if (temporary_ && index == 3) temporary_ = false;
    update();
}

QRect CColorCellGrid::CellRect(int index) const {
    const QRect area = rect().adjusted(kMargin, kMargin, -kMargin, -kMargin);
    const int size = std::max(1, (area.width() - kGap * (columns_ - 1)) / columns_);
    const int gap_y = rows_ > 1 ? (area.height() - rows_ * size) / (rows_ - 1) : 0;
    const int row = index / columns_, column = index % columns_;
    return {area.left() + column * (size + kGap), area.top() + row * (size + gap_y), size, size};
}

void CColorCellGrid::SelectCell(int index) {
    if (index < 0 || index >= CellCount()) return;
    if (index != selected_) {
        if (selected_ < 0 && linked_) linked_->ClearSelection();
        selected_ = index;
        update();
        if (chosen) chosen(cells_[static_cast<std::size_t>(index)]);
    }
}

void CColorCellGrid::ClearSelection() {
    selected_ = -1;
    update();
}

bool CColorCellGrid::SelectColor(ColorRef color) {
    const auto at = std::find(cells_.begin(), cells_.end(), color);
    if (at == cells_.end()) return false;
    if (selected_ < 0 && linked_) linked_->ClearSelection();
    selected_ = static_cast<int>(at - cells_.begin());
    update();
    return true;
}

void CColorCellGrid::ShowTemporary(ColorRef color) {
    if (CellCount() < 4) return;
    if (!temporary_) saved_ = cells_[3];
    temporary_ = true;
    cells_[3] = color;
    if (linked_) linked_->ClearSelection();
    selected_ = 3;
    update();
}

void CColorCellGrid::RestoreTemporary() {
    if (!temporary_) return;
    temporary_ = false;
    cells_[3] = saved_;
    update();
}

void CColorCellGrid::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    for (int i = 0; i < CellCount(); ++i) {
        const QRect cell = CellRect(i);
        const bool selected = i == selected_;
        painter.fillRect(cell.adjusted(-3, -2, 3, 3),
                         selected ? QColor(0x40, 0x40, 0x40) : palette().window().color());
        painter.fillRect(cell, CLocColorDialog::FromColorRef(cells_[static_cast<std::size_t>(i)]));
        painter.setPen(selected ? QColor(0x80, 0x80, 0x80) : Qt::white);
        painter.drawLine(cell.topLeft(), cell.topRight());
        painter.drawLine(cell.topLeft(), cell.bottomLeft());
        painter.setPen(selected ? Qt::white : QColor(0x80, 0x80, 0x80));
        painter.drawLine(cell.bottomLeft(), cell.bottomRight());
        painter.drawLine(cell.topRight(), cell.bottomRight());
    }
    if (hasFocus() && selected_ >= 0) {
        painter.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        painter.drawRect(CellRect(selected_).adjusted(-4, -3, 3, 3));
    }
}

void CColorCellGrid::mousePressEvent(QMouseEvent* event) {
    for (int i = 0; i < CellCount(); ++i)
        if (CellRect(i).contains(event->position().toPoint())) return SelectCell(i);
}

void CColorCellGrid::mouseDoubleClickEvent(QMouseEvent* event) {
    mousePressEvent(event);
    if (double_clicked) double_clicked();
}

void CColorCellGrid::keyPressEvent(QKeyEvent* event) {
    // Arrow keys move through the cells, so that the grid works without a mouse.
    int index = std::max(selected_, 0);
    switch (event->key()) {
        case Qt::Key_Left:
            index -= 1;
            break;
        case Qt::Key_Right:
            index += 1;
            break;
        case Qt::Key_Up:
            index -= columns_;
            break;
        case Qt::Key_Down:
            index += columns_;
            break;
        case Qt::Key_Space:
            index = std::max(selected_, 0);
            selected_ = -1;
            break;
        default:
            return QWidget::keyPressEvent(event);
    }
    SelectCell(std::clamp(index, 0, CellCount() - 1));
}

}  // namespace keswin

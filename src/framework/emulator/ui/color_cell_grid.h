#pragma once

#include <QWidget>
#include <functional>
#include <span>
#include <vector>

#include "framework/textdisp/text_disp_colors.h"

namespace keswin {

/// A grid of colour cells of the Colors page (the palette or the four custom colours of one side).
/// A click selects a cell and reports its colour; a grid linked to another clears the other's
/// selection, so that one side shows one selected colour.
class CColorCellGrid final : public QWidget {
    Q_OBJECT
public:
    CColorCellGrid(int rows, int columns, QWidget* parent);

    /// Lays the colours out row by row; any selection is cleared.
    void SetColors(std::span<const ColorRef> colors);
    void Link(CColorCellGrid* other) { linked_ = other; }
    /// Selects a cell (reporting its colour when it was not selected); an index outside the grid
    /// is ignored.
    void SelectCell(int index);
    void ClearSelection();
    /// Selects the first cell of that colour; false when none has it.
    bool SelectColor(ColorRef color);
    /// Shows a colour that no cell has in cell 3 for a while, selected; `RestoreTemporary` gives the
    /// cell its own colour back.
    void ShowTemporary(ColorRef color);
    void RestoreTemporary();
    void SetCellColor(int index, ColorRef color);
    int Selected() const { return selected_; }
    int CellCount() const { return static_cast<int>(cells_.size()); }
    QRect CellRect(int index) const;

    /// A cell was chosen: its colour.
    std::function<void(ColorRef)> chosen;
    /// A double click on a cell.
    std::function<void()> double_clicked;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    int rows_, columns_;
    std::vector<ColorRef> cells_;
    int selected_ = -1;
    CColorCellGrid* linked_ = nullptr;
    bool temporary_ = false;
    ColorRef saved_ = 0;
};

}  // namespace keswin

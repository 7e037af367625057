#pragma once

#include "framework/emulator/ui/prop_base.h"

class QCheckBox;
class QLabel;
class QSpinBox;

namespace keswin {

/// The Fonts page: the cell size of the screen font (width, height), or fonts sized to the
/// session window with minimum sizes and the window snapped to the font, with a preview.
class CPropFonts final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropFonts(const EmulationSheetPersonality& personality);

    /// Loading also takes the display buffer, to show the size that auto-sizing gives.
    void ExchangeSettings(CTextDispOptions& fonts, CTextDispBuffer* buffer, int direction);

    QSpinBox* WidthBox() const { return width_box_; }
    QSpinBox* HeightBox() const { return height_box_; }
    QSpinBox* MinWidthBox() const { return min_width_box_; }
    QCheckBox* AutoSizeBox() const { return auto_size_box_; }
    QCheckBox* SnapBox() const { return snap_box_; }
    QLabel* PreviewLabel() const { return preview_; }

protected:
    bool UpdateData(bool save) override;

private:
    /// Shows the size that auto-sizing gives and enables the controls that go with it.
    void UpdateSizes();
    void UpdatePreview();
    void OnSizeEdited();

    int width_ = 8, height_ = 14, min_width_ = 6, min_height_ = 4;
    bool auto_size_ = false, snap_ = false;
    CTextDispBuffer* buffer_ = nullptr;
    bool loading_ = false;

    QSpinBox* width_box_;
    QSpinBox* height_box_;
    QSpinBox* min_width_box_;
    QSpinBox* min_height_box_;
    QLabel* min_width_label_;
    QLabel* min_height_label_;
    QCheckBox* auto_size_box_;
    QCheckBox* snap_box_;
    QLabel* preview_;
};

}  // namespace keswin

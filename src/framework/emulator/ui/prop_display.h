#pragma once

#include "framework/emulator/ui/prop_base.h"

class QCheckBox;
class QLabel;
class QRadioButton;
class QSpinBox;

namespace keswin {

/// The Display page: cursor style, connect time on the status bar, history and its size, reverse
/// colours, the 3D border and the handling of null characters.
class CPropDisplay final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropDisplay(const EmulationSheetPersonality& personality);

    /// 0: records to page, 1: page to records.
    void ExchangeSettings(CTextDispOptions& options, EmulationTerminalSettings& terminal, int direction);

    QSpinBox* HistorySizeBox() const { return history_size_box_; }
    QCheckBox* HistoryBox() const { return history_box_; }
    int history_size() const { return history_size_; }

protected:
    bool UpdateData(bool save) override;

private:
    void OnHistoryClicked();

    int cursor_style_ = 0;
    bool show_connect_time_ = false;
    bool history_enabled_ = false;
    int history_size_ = 0;
    bool reverse_ = false;
    int border_ = 0;
    bool nulls_as_dots_ = false;
    bool null_handling_ = false;

    QRadioButton* block_;
    QRadioButton* underline_;
    QCheckBox* connect_time_box_;
    QCheckBox* history_box_;
    QLabel* history_label_;
    QSpinBox* history_size_box_;
    QLabel* kbytes_;
    QCheckBox* reverse_box_;
    QCheckBox* border_box_;
    QCheckBox* null_handling_box_;
    QCheckBox* nulls_as_dots_box_;
};

}  // namespace keswin

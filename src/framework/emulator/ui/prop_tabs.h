#pragma once

#include "framework/emulator/ui/prop_base.h"

class QPushButton;
class QScrollBar;
class QSpinBox;

namespace keswin {

class CTabRuler;

/// The Tabs page: the column tab stops on a scrollable ruler (a click toggles a stop), set at an
/// interval or cleared.
class CPropTabs final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropTabs(const EmulationSheetPersonality& personality);

    void ExchangeSettings(TabStopBlock& stops, int direction);
    /// Clears the block; for n > 0 sets the columns n, 2n, ... below 133.
    void SetTabsEvery(int interval);
    const TabStopBlock& Stops() const { return stops_; }

    CTabRuler* Ruler() const { return ruler_; }
    QSpinBox* Interval() const { return interval_box_; }
    QPushButton* SetButton() const { return set_; }
    QPushButton* ClearButton() const { return clear_; }

protected:
    bool UpdateData(bool save) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void UpdateScrollBar();

    TabStopBlock stops_{};
    int interval_ = 8;
    CTabRuler* ruler_;
    QScrollBar* scroll_;
    QSpinBox* interval_box_;
    QPushButton* set_;
    QPushButton* clear_;
};

}  // namespace keswin

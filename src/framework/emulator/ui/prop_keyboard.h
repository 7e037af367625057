#pragma once

#include "framework/emulator/ui/prop_base.h"

class QCheckBox;
class QRadioButton;

namespace keswin {

/// The Keyboard page: auto-repeat and whether Function, Alt and Ctrl keys act as terminal or as
/// Windows keys (the keyboard handler's options), auto-reset, type-ahead and, where the
/// personality has it, auto-skip (the engine's settings).
class CPropKeyboard final : public CPropBase {
    Q_OBJECT
public:
    explicit CPropKeyboard(const EmulationSheetPersonality& personality);

    void ExchangeSettings(CKeyboardOptions& keyboard, EmulationTerminalSettings& terminal, int direction);

    QRadioButton* WindowsKeysButton() const { return windows_keys_; }
    QCheckBox* AutoSkipBox() const { return auto_skip_box_; }

protected:
    bool UpdateData(bool save) override;

private:
    bool auto_repeat_ = false;
    bool auto_reset_ = false;
    bool auto_skip_ = false;
    int keys_act_as_ = 0;  ///< 0 terminal keys, 1 Windows keys
    bool type_ahead_ = false;

    QCheckBox* auto_repeat_box_;
    QRadioButton* terminal_keys_;
    QRadioButton* windows_keys_;
    QCheckBox* auto_reset_box_;
    QCheckBox* auto_skip_box_ = nullptr;
    QCheckBox* type_ahead_box_;
};

}  // namespace keswin

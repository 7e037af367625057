#pragma once

#include "utility/ui/loc_dialog.h"

#include "comm/modem/telephony_setup.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace keswin::modem {

/// "Modem Configuration": the modem's name and serial device, its speed and initialisation command,
/// and the dial modifiers it understands. Edits a line device (the method keeps a session's own
/// speed and command as its device configuration); with `add` it sets up a new modem.
class CModemConfigDialog final : public CLocDialog {
    Q_OBJECT
public:
    CModemConfigDialog(LineDevice& line, bool add, std::uint16_t language, QWidget* parent = nullptr);
    void accept() override;

    QLineEdit* DeviceEdit() const { return device_; }
    QComboBox* SpeedCombo() const { return speed_; }
    QLineEdit* InitEdit() const { return init_; }

private:
    LineDevice& line_;
    QLineEdit* name_;
    QLineEdit* device_;
    QComboBox* speed_;
    QLineEdit* init_;
    QCheckBox* wait_tone_;
    QCheckBox* quiet_;
    QCheckBox* billing_;
};

}  // namespace keswin::modem

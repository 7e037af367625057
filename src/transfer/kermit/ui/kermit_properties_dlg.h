#pragma once

#include "transfer/kermit/method/kermit_command_view.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QSpinBox;

namespace keswin::kermit {

/// The Kermit Properties dialog: packet size, block check, the two retry limits and whether
/// received files replace existing ones without asking. Confirming writes the choices into the data.
class CKermitPropertiesDlg final : public CLocDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplateId = 1;
    /// The packet sizes offered, in order.
    static constexpr int kSizes[] = {94, 1024, 2048, 4096, 8192};

    CKermitPropertiesDlg(KermitPropertiesData& data, LanguageId language, QWidget* parent = nullptr);

    void accept() override;

    QComboBox* PacketSize() const { return packet_size_; }
    QComboBox* CheckType() const { return check_type_; }

protected:
    bool OnInitDialog() override;

private:
    KermitPropertiesData& data_;
    QComboBox* packet_size_;
    QComboBox* check_type_;
    QSpinBox* consecutive_;
    QSpinBox* total_;
    QCheckBox* overwrite_;
};

}  // namespace keswin::kermit

#pragma once

#include "transfer/orlisk/orlisk_request.h"
#include "utility/ui/loc_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

namespace keswin::orlisk {

class CXferOrlisk;

/// "IND$FILE Properties": the host environment, the file and record formats, time-outs, retries,
/// packet size and additional options of the method's template; OK writes them. "&TSO
/// Properties..." edits the template's TSO settings at once (its own OK keeps them).
class CXferOrliskPropertiesDlg final : public CLocDialog {
    Q_OBJECT
public:
    static constexpr unsigned kTemplate = 1024;
    CXferOrliskPropertiesDlg(CXferOrlisk& method, QWidget* parent = nullptr);

    QComboBox* Environment() const { return environment_; }
    QComboBox* FileFormat() const { return format_; }
    QCheckBox* Crlf() const { return crlf_; }
    QSpinBox* Lrecl() const { return lrecl_; }
    QPushButton* TsoButton() const { return tso_button_; }

    void accept() override;

protected:
    bool OnInitDialog() override;

private:
    void EnableLrecl();
    void RunTsoDialog();
    /// The fields into a request (its TSO settings stay).
    void Collect(COrliskRequest& request) const;

    CXferOrlisk& method_;
    QComboBox* environment_;
    QComboBox* record_format_;
    QLabel* lrecl_label_;
    QSpinBox* lrecl_;
    QLabel* lrecl_unit_;
    QComboBox* format_;
    QCheckBox* crlf_;
    QCheckBox* overwrite_;
    QSpinBox* packet_;
    QSpinBox* startup_;
    QSpinBox* response_;
    QSpinBox* consecutive_;
    QSpinBox* total_;
    QLineEdit* additional_;
    QCheckBox* show_command_;
    QPushButton* tso_button_;
};

}  // namespace keswin::orlisk

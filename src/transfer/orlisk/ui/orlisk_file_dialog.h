#pragma once

#include "transfer/framework/ui/xfer_file_dialog.h"
#include "transfer/orlisk/orlisk_request.h"

class QGroupBox;
class QLabel;
class QLineEdit;

namespace keswin::orlisk {

class CXferOrlisk;

/// The IND$FILE file dialog: the transfer's file dialog with the host file name, the TSO password
/// (masked), a preview of the host command (the password shown as asterisks) and a summary of the
/// transfer options. On OK it starts the batch.
class CXferOrliskFileDialog final : public xfer::CXferFileDialog {
public:
    static constexpr unsigned kTemplate = 238;
    CXferOrliskFileDialog(CXferOrlisk& method, const xfer::XferFileDialogSetup& setup, QWidget* parent);

    QLineEdit* HostName() const { return host_name_; }
    QLineEdit* Password() const { return password_; }
    QLabel* Preview() const { return preview_; }
    QLabel* Summary() const { return summary_; }
    /// Refreshes the host name's limits, the password's presence, the summary and the preview.
    void Refresh();
    void RefreshPreview();

    void OnAccepted() override;

protected:
    bool CheckBeforeAccept() override;
    void OnPropertiesClosed() override { Refresh(); }

private:
    /// The fields into the template (local name 260, host name and password 64 characters).
    void CopyIntoTemplate();
    std::string SelectedLocalName() const;

    CXferOrlisk& orlisk_;
    QGroupBox* host_group_;
    QLineEdit* host_name_;
    QLabel* password_label_;
    QLineEdit* password_;
    QLabel* preview_label_;
    QLabel* preview_;
    QGroupBox* options_group_;
    QLabel* summary_;
};

}  // namespace keswin::orlisk

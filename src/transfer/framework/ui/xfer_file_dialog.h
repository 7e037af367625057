#pragma once

#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "transfer/framework/xfer_file_dialog.h"
#include "utility/ui/loc_file_dialog.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QLineEdit;

namespace keswin::xfer {

/// The file dialog of a transfer with a check before it accepts (the replace question, the
/// IND$FILE names).
class CXferQtFileDialog final : public CLocFileDialog {
    Q_OBJECT
public:
    using CLocFileDialog::CLocFileDialog;
    std::function<bool()> before_accept;
    void accept() override;
    /// The name field of the dialog.
    QLineEdit* NameField() const;
};

/// The file-selection dialog of a send or receive: the file dialog with the transfer's prompt, the
/// "&Convert international characters" option with its explanation, "&Modify..." for the
/// translation tables and "&Properties..." for the method's settings. Before a receive replaces a
/// file it asks. The IND$FILE dialog derives from it.
class CXferFileDialog : public CXferFileDialogBase {
public:
    CXferFileDialog(CXferTransferBase& method, const XferFileDialogSetup& setup, QWidget* parent);
    ~CXferFileDialog() override;

    bool DoModal() override;
    std::vector<std::string> SelectedPaths() const override { return selected_; }
    bool Translate() const override { return translate_; }

    CXferQtFileDialog* Dialog() const { return dialog_.get(); }
    QCheckBox* ConvertBox() const { return convert_; }
    QPushButton* PropertiesButton() const { return properties_; }

protected:
    /// The check before the dialog accepts; false keeps it open.
    virtual bool CheckBeforeAccept();
    /// The 8.111 check of a received file's name: asks before an existing file is replaced.
    bool ConfirmReplace(const std::string& path);
    /// Where derived dialogs add their controls (below the transfer's own).
    QVBoxLayout* ExtensionLayout() const { return extension_; }
    /// The name in the dialog's name field (code page 1252).
    std::string NameFieldText() const;
    /// The folder the dialog shows.
    std::string Folder() const;
    virtual void OnPropertiesClosed() {}

    CXferTransferBase& method_;
    const XferFileDialogSetup setup_;

private:
    void RefreshConversionText();

    std::unique_ptr<CXferQtFileDialog> dialog_;
    QLabel* prompt_ = nullptr;
    QCheckBox* convert_ = nullptr;
    QLabel* conversion_text_ = nullptr;
    QPushButton* modify_ = nullptr;
    QPushButton* properties_ = nullptr;
    QVBoxLayout* extension_ = nullptr;
    std::vector<std::string> selected_;
    bool translate_ = false;
};

}  // namespace keswin::xfer

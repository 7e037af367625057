/*
 * Offers the file-transfer methods under the inventory's "TransferMethod" node that the session
 * can use, and looks up the one picked. FillList has to run before exec; when it finds nothing to
 * offer it returns false, and RunFileTransferProtocolDialog then never shows the dialog. selected_
 * carries a name both ways: first the session's current transfer host for the preselection, then
 * the row taken on OK. Without a document the lookup is skipped, so the run reports false.
 */
#include "framework/session/ui/file_transfer_protocol_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "framework/session/all_em_doc.h"
#include "framework/session/session_texts.h"
#include "interfaces/host_application.h"
#include "platform/text.h"

namespace keswin::session {

CFileTransferProtocolDialog::CFileTransferProtocolDialog(IInventoryManager2* inventory, CAllEmDoc* document,
                                                         QWidget* parent)
    : QDialog(parent), inventory_(inventory), document_(document), list_(new QListWidget(this)) {
    EnsureXferHostTexts();
    const std::uint16_t language = document ? document->SessionLanguage() : 0;
    setWindowTitle(LoadText(xfer_text::kProtocolCaption, language));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(LoadText(xfer_text::kProtocolPrompt, language), this);
    prompt->setBuddy(list_);
    layout->addWidget(prompt);
    list_->setSortingEnabled(true);
    layout->addWidget(list_);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    if (document_ && document_->GetXferHost()) selected_ = document_->GetXferHost()->Name();
}

bool CFileTransferProtocolDialog::FillList() {
    list_->clear();
    InventoryNodeHandle node = nullptr;
    if (inventory_ && inventory_->FindObject(nullptr, "TransferMethod", &node) == 0 && node) {
        // Without a document or a communication method FTP is left out, just as it is for "MSSNA";
        // Ind$File does not depend on either.
        const CCommMethod* comm = document_ ? document_->GetCommMethod() : nullptr;
        const bool ftp_allowed = comm && comm->name != "MSSNA";
        for (int index = 0;; ++index) {
            int is_folder = 0;
            std::string name;
            if (inventory_->GetObjectChild(node, index, &is_folder, &name) != 0) break;
            const bool ftp = text::EqualsNoCase(name, "FTP");
            const bool ind_file = text::EqualsNoCase(name, "Ind$File");
            if ((ftp && ftp_allowed) || ind_file) list_->addItem(QString::fromStdString(name));
        }
    }
    if (list_->count() == 0) {
        const std::string text =
            LoadTextUtf8(xfer_text::kNoProtocols, document_ ? document_->SessionLanguage() : 0);
        if (IHostApplication* host = CurrentHostApplication())
            host->ShowMessage(0, text, host->GetApplicationName(), mb::Ok | mb::IconExclamation);
        return false;
    }
    int row = 0;
    // The list sorts itself, so rows need not follow the inventory's order and the current method
    // is searched by its text. With "FTP" and "Ind$File" listed and "Ind$File" in use, row becomes
    // 1; a name that is not listed leaves row 0.
    for (int i = 0; i < list_->count(); ++i) {
        if (list_->item(i)->text().toStdString() == selected_) {
            row = i;
            break;
        }
    }
    list_->setCurrentRow(row);
    return true;
}

void CFileTransferProtocolDialog::accept() {
    selected_ = list_->currentItem() ? list_->currentItem()->text().toStdString() : std::string();
    QDialog::accept();
    // This still runs before exec returns, because the dialog's event loop ends only after this
    // handler has unwound. A failed lookup leaves chosen_ false although the result is Accepted,
    // so the caller tests both.
    chosen_ = document_ && !selected_.empty() &&
              document_->GetCOMItemInfo(selected_, "TransferMethod", &item_, &listed_name_);
}

bool RunFileTransferProtocolDialog(IInventoryManager2* inventory, CAllEmDoc* document, QWidget* parent,
                                   ITEMInfo* chosen, std::string* name) {
    CFileTransferProtocolDialog dialog(inventory, document, parent);
    if (!dialog.FillList()) return false;
    if (dialog.exec() != QDialog::Accepted || !dialog.Chosen()) return false;
    if (chosen) *chosen = dialog.ChosenItem();
    if (name) *name = dialog.ChosenName();
    return true;
}

}  // namespace keswin::session

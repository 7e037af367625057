#pragma once

#include <QDialog>
#include <QString>
#include <string>

#include "interfaces/inventory.h"

class QListWidget;

namespace keswin::session {

class CAllEmDoc;

/// Lets the user choose the session's file-transfer protocol among the installed ones: lists the
/// "TransferMethod" items that this module offers ("FTP" only over a method other than SNA, and
/// "Ind$File"), preselects the current one and looks the chosen name up on OK.
class CFileTransferProtocolDialog : public QDialog {
    Q_OBJECT
public:
    CFileTransferProtocolDialog(IInventoryManager2* inventory, CAllEmDoc* document,
                                QWidget* parent = nullptr);

    /// Fills the list; false when no protocol is installed (the message has been shown).
    bool FillList();
    bool Chosen() const { return chosen_; }
    const ITEMInfo& ChosenItem() const { return item_; }
    /// The chosen method's name as the inventory lists it.
    const std::string& ChosenName() const { return listed_name_; }
    QListWidget* List() const { return list_; }

    void accept() override;

private:
    IInventoryManager2* inventory_;
    CAllEmDoc* document_;
    QListWidget* list_;
    std::string selected_;
    ITEMInfo item_;
    std::string listed_name_;
    bool chosen_ = false;
};

/// Runs the dialog; true with the chosen item and its listed name when the user picked a protocol.
bool RunFileTransferProtocolDialog(IInventoryManager2* inventory, CAllEmDoc* document, QWidget* parent,
                                   ITEMInfo* chosen, std::string* name);

}  // namespace keswin::session

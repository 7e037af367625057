/*
 * Builds the file dialog for a send or a receive by adding a panel of transfer controls below Qt's
 * own file list. The outer class owns the Qt dialog and hooks a check into its accept step, so a
 * receive can ask about replacing a file while the dialog is still open. The check box and the two
 * buttons keep the conversion choice and its explanation up to date. DoModal runs the dialog and
 * stores the chosen paths, which the caller reads afterwards.
 */
#include "transfer/framework/ui/xfer_file_dialog.h"

#include <QAbstractItemView>
#include <QCheckBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <filesystem>

#include "services/eventmgr/events/event_object.h"
#include "transfer/framework/transfer_texts.h"
#include "transfer/framework/xfer_transfer_base.h"
#include "utility/message_box.h"
#include "utility/ui/loc_text.h"

namespace keswin::xfer {

// Returning without the base call leaves the dialog open with the user's input intact. With no
// check installed the dialog accepts at once.
void CXferQtFileDialog::accept() {
    if (before_accept && !before_accept()) return;
    CLocFileDialog::accept();
}

// Looks up Qt's own line edit by its object name. The result is null when the dialog has no such
// child, so callers must test it.
QLineEdit* CXferQtFileDialog::NameField() const {
    return findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
}

CXferFileDialog::CXferFileDialog(CXferTransferBase& method, const XferFileDialogSetup& setup, QWidget* parent)
    : method_(method),
      setup_(setup),
      dialog_(std::make_unique<CXferQtFileDialog>(setup.send, setup.resource_key, setup.language, 0,
                                                  std::filesystem::path{}, FromCp1252(setup.filter),
                                                  parent)) {
    const auto text = [&](unsigned id) {
        return FromCp1252(LoadXferText(setup.resource_key, id, setup.language));
    };
    dialog_->setWindowTitle(FromCp1252(setup.title));
    dialog_->SetFileDialogHelp(setup.help_file_id, 0);
    dialog_->setLabelText(QFileDialog::Accept,
                          text(setup.send ? text_id::kSendButton : text_id::kReceiveButton));
    if (setup.send) {
        dialog_->setFileMode(setup.allow_multiple ? QFileDialog::ExistingFiles : QFileDialog::ExistingFile);
    } else {
        // A receive may name a file that does not exist yet, which the ExistingFile modes would
        // refuse.
        dialog_->setFileMode(QFileDialog::AnyFile);
        dialog_->setAcceptMode(QFileDialog::AcceptSave);
        // The transfer asks itself, about the file that is really written.
        dialog_->setOption(QFileDialog::DontConfirmOverwrite);
    }
    if (!setup.start_folder.empty()) dialog_->setDirectory(FromCp1252(setup.start_folder));
    if (!setup.initial_name.empty()) dialog_->selectFile(FromCp1252(setup.initial_name));

    // The panel is a child of the dialog and the controls are children of the panel, so Qt deletes
    // them together and the raw pointers here own nothing.
    auto* area = new QWidget(dialog_.get());
    auto* layout = new QVBoxLayout(area);
    layout->setContentsMargins(0, 0, 0, 0);
    prompt_ = new QLabel(FromCp1252(setup.prompt), area);
    prompt_->setWordWrap(true);
    layout->addWidget(prompt_);
    auto* row = new QHBoxLayout;
    convert_ = new QCheckBox(text(text_id::kConvertCheck), area);
    convert_->setChecked(setup.translate);
    modify_ = new QPushButton(text(text_id::kModifyButton), area);
    properties_ = new QPushButton(text(text_id::kPropertiesButton), area);
    row->addWidget(convert_);
    row->addStretch();
    row->addWidget(modify_);
    row->addWidget(properties_);
    layout->addLayout(row);
    conversion_text_ = new QLabel(area);
    conversion_text_->setWordWrap(true);
    layout->addWidget(conversion_text_);
    extension_ = new QVBoxLayout;
    layout->addLayout(extension_);
    // The row count is the index of the first free row: in a grid with rows 0 to 3 the panel goes
    // into row 4, across all columns.
    if (auto* grid = qobject_cast<QGridLayout*>(dialog_->layout())) {
        grid->addWidget(area, grid->rowCount(), 0, 1, grid->columnCount());
    }
    // The controls below take their height from the file list, which would shrink to a few lines in
    // a small window; it keeps room for about ten.
    const int list_height = dialog_->fontMetrics().lineSpacing() * 10;
    // Only the two file views are meant; the dialog has other item views, such as its side bar,
    // which keep their own height.
    for (auto* view : dialog_->findChildren<QAbstractItemView*>()) {
        if (view->objectName() == QLatin1String("listView") ||
            view->objectName() == QLatin1String("treeView")) {
            view->setMinimumHeight(list_height);
        }
    }
    // The box was checked before its signal was connected, so the flag has to be set by hand, and
    // before the refresh that reads it.
    translate_ = setup.translate;
    RefreshConversionText();

    QObject::connect(convert_, &QCheckBox::toggled, dialog_.get(), [this](bool on) {
        translate_ = on;
        RefreshConversionText();
    });
    // The block carries the address of a local string, which is valid only until this handler
    // returns. The label does not use that string: the refresh asks the method for its current
    // translation name.
    QObject::connect(modify_, &QPushButton::clicked, dialog_.get(), [this] {
        if (IEventManager* events = method_.Events()) {
            std::string name;
            CEventObject event(events, "XlateDialogEvent", nullptr);
            EventBlock block{0, 0, reinterpret_cast<std::intptr_t>(&name)};
            event.Fire(block);
        }
        RefreshConversionText();
        modify_->setFocus();
    });
    // Only a result of 1 marks the session as modified, but the hook for derived dialogs runs
    // after any result.
    QObject::connect(properties_, &QPushButton::clicked, dialog_.get(), [this] {
        if (method_.ShowProperties(setup_.parent) == 1) method_.FireSetModified(true);
        OnPropertiesClosed();
    });
    // The check is virtual and runs when the user accepts, long after construction, so a derived
    // dialog's override is the one called.
    dialog_->before_accept = [this] { return CheckBeforeAccept(); };
}

CXferFileDialog::~CXferFileDialog() = default;

// The name is fetched from the method at each call, so call this again whenever the flag or the
// translation may have changed.
void CXferFileDialog::RefreshConversionText() {
    if (translate_) {
        conversion_text_->setText(
            FromCp1252(FormatXferText(LoadXferText(setup_.resource_key, text_id::kConverted, setup_.language),
                                      {method_.TranslationTypeName()})));
    } else {
        conversion_text_->setText(
            FromCp1252(LoadXferText(setup_.resource_key, text_id::kNotConverted, setup_.language)));
    }
}

// A missing field and a blank one both give an empty string.
std::string CXferFileDialog::NameFieldText() const {
    QLineEdit* field = dialog_->NameField();
    return field ? ToCp1252(field->text().trimmed()) : std::string();
}

std::string CXferFileDialog::Folder() const {
    return ToCp1252(dialog_->directory().absolutePath());
}

// True means the receive may go on. A failed existence test counts as no file, so no question is
// asked then.
bool CXferFileDialog::ConfirmReplace(const std::string& path) {
    if (method_.OverwriteWithoutPrompt() || path.empty()) return true;
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return true;
    const int answer =
        method_.ShowMessage(LoadXferText(setup_.resource_key, text_id::kReplaceFile, setup_.language),
                            LoadXferText(setup_.resource_key, text_id::kFileTransferCaption, setup_.language),
                            MB_YESNO | MB_ICONQUESTION);
    // Any answer but yes, a closed message box included, counts as no and keeps the file dialog
    // open.
    return answer == IDYES;
}

bool CXferFileDialog::CheckBeforeAccept() {
    if (setup_.send) return true;
    const std::string name = NameFieldText();
    if (setup_.offer_host_name) {
        if (name.empty()) {
            // The dash stands for the host's choice of name and gives the accept that follows a
            // name to work with.
            dialog_->selectFile(QStringLiteral("-"));
            return true;
        }
        // A dash or an untouched initial name is no real local file, so the replace question is
        // skipped.
        if (name == "-" || name == setup_.initial_name) return true;
    }
    if (name.empty()) return true;
    // With the folder "/home/user", "a.txt" becomes "/home/user/a.txt", while "/tmp/a.txt" is used
    // as it is.
    const std::string path = name.front() == '/' ? name : Folder() + "/" + name;
    return ConfirmReplace(path);
}

// The stored paths change only on acceptance; a cancelled run leaves those of an earlier run in
// place.
bool CXferFileDialog::DoModal() {
    if (dialog_->exec() != QDialog::Accepted) return false;
    selected_.clear();
    for (const QString& file : dialog_->selectedFiles()) selected_.push_back(ToCp1252(file));
    return true;
}

}  // namespace keswin::xfer

/*
 * Lets the user pick an existing macro from one of four sources and hands back either a copy of
 * its text or its name for a call. The source index drives everything: Refresh fetches the
 * matching module and fills the list, and UpdateSelection then decides whether the selected macro
 * can be inserted. Browsing may switch script files in the shared scripting object, so the
 * constructor saves its state and both insert buttons and reject put it back. Names and macro text
 * are held in code page 1252 and converted at the controls.
 */
#include "framework/session/ui/existing_macros_dialog.h"

#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "framework/session/base_doc.h"
#include "framework/session/base_view.h"
#include "framework/session/ui/macro_texts.h"
#include "interfaces/host_application.h"
#include "platform/text.h"

namespace keswin::session {

namespace {

// The values are the positions in the source box, so they must follow the order in which the
// constructor adds its entries.
enum Source { UserSource = 0, WorkgroupSource = 1, OtherSource = 2, SessionSource = 3 };
constexpr std::string_view kConnect = "Session_Connect";
constexpr std::string_view kQueryClose = "Session_QueryClose";

QString Q(const std::string& text) {
    return QString::fromStdString(text::Cp1252ToUtf8(text));
}

}  // namespace

// The document must have a scripting object, as it is dereferenced here. The saved paths and
// record are taken before anything can browse, so they hold the state from before the dialog.
CExistingMacrosDialog::CExistingMacrosDialog(CVarnBaseDoc& document, QWidget* parent)
    : CLocDialog(macro_text::ExistingMacrosTitle, kMacroTextsKey, document.SessionLanguage(), parent),
      document_(document),
      scripting_(*document.GetScripting()),
      saved_user_(document.GetScripting()->UserScriptPath()),
      saved_workgroup_(document.GetScripting()->WorkgroupScriptPath()),
      saved_record_(document.GetScripting()->GetMRUScriptInfo()) {
    using namespace macro_text;
    setWindowTitle(Text(ExistingMacrosTitle));
    source_ = new QComboBox(this);
    for (unsigned id : {UserFile, WorkgroupFile, OtherFile, SessionMacros}) source_->addItem(Text(id));
    auto* source_label = new QLabel(Text(AvailableIn), this);
    source_label->setBuddy(source_);
    file_label_ = new QLabel(Text(FileName), this);
    file_name_ = new QLabel(this);
    browse_ = new QPushButton(Text(Browse), this);
    names_ = new QListWidget(this);
    names_->setMinimumSize(260, 120);
    name_label_ = new QLabel(Text(MacroName), this);
    name_label_->setBuddy(names_);
    info_ = new QLabel(this);
    info_->setWordWrap(true);
    description_ = new QLabel(this);
    description_->setWordWrap(true);
    insert_copy_ = new QPushButton(Text(InsertCopy), this);
    insert_call_ = new QPushButton(Text(InsertCall), this);
    auto* cancel = new QPushButton(Text(Cancel), this);

    auto* grid = new QGridLayout;
    grid->addWidget(source_label, 0, 0);
    grid->addWidget(source_, 0, 1, 1, 2);
    grid->addWidget(file_label_, 1, 0);
    grid->addWidget(file_name_, 1, 1);
    grid->addWidget(browse_, 1, 2);
    grid->addWidget(name_label_, 2, 0);
    grid->addWidget(names_, 2, 1, 1, 2);
    grid->addWidget(info_, 3, 0, 1, 3);
    grid->addWidget(new QLabel(Text(Description), this), 4, 0);
    grid->addWidget(description_, 4, 1, 1, 2);
    auto* buttons = new QVBoxLayout;
    for (QPushButton* button : {insert_copy_, insert_call_, cancel}) buttons->addWidget(button);
    buttons->addStretch();
    auto* layout = new QHBoxLayout(this);
    layout->addLayout(grid, 1);
    layout->addLayout(buttons);

    // The activated signal comes only from the user's choice, not from setCurrentIndex. Picking
    // the current source again does nothing, which keeps the selected name.
    connect(source_, &QComboBox::activated, this, [this](int index) {
        if (index == source_index_ || index < 0) return;
        // Set first, because Refresh reads it to find the module.
        source_index_ = index;
        Refresh();
        names_->setFocus();
    });
    connect(names_, &QListWidget::currentRowChanged, this, [this] { UpdateSelection(); });
    connect(browse_, &QPushButton::clicked, this, &CExistingMacrosDialog::OnBrowse);
    connect(insert_copy_, &QPushButton::clicked, this, [this] {
        const std::string name = SelectedName();
        chosen_name_.clear();
        chosen_text_.clear();
        // The text is fetched before Restore, which may switch the script file that module_
        // belongs to.
        if (module_ && !name.empty()) module_->GetMacroText(name, &chosen_text_);
        Restore();
        accept();
    });
    connect(insert_call_, &QPushButton::clicked, this, [this] {
        // A call returns only the name and a copy only the text, so the caller can tell by the
        // filled string which button was pressed.
        chosen_name_ = SelectedName();
        chosen_text_.clear();
        Restore();
        accept();
    });
    // Escape and closing the window also end in reject, so these ways out restore the scripting
    // state too.
    connect(cancel, &QPushButton::clicked, this, &CExistingMacrosDialog::reject);
}

bool CExistingMacrosDialog::OnInitDialog() {
    source_->setCurrentIndex(source_index_);
    // Needed explicitly, since setting the index in code does not emit activated.
    Refresh();
    names_->setFocus();
    return true;
}

IVBAScript* CExistingMacrosDialog::ModuleOf(int source) {
    switch (source) {
        case UserSource:
            return scripting_.GetUserScript();
        case WorkgroupSource:
            return scripting_.GetWorkgroupScript();
        case OtherSource:
            // Without a chosen path there is no module for this source, and the list stays empty.
            return other_path_.empty() ? nullptr : scripting_.GetOtherFileScript();
        default:
            return scripting_.GetSessionScript();
    }
}

// Undoes the conversion made by Q, so the name matches what the module knows. It is empty when
// nothing is selected.
std::string CExistingMacrosDialog::SelectedName() const {
    const QListWidgetItem* item = names_->currentItem();
    return item ? text::Utf8ToCp1252(item->text().toStdString()) : std::string();
}

// Rebuilds the page for source_index_. It runs after each change of source or script file, because
// the module pointer and the list may both be out of date by then.
void CExistingMacrosDialog::Refresh() {
    module_ = ModuleOf(source_index_);
    const bool file_controls = source_index_ != SessionSource;
    file_label_->setVisible(file_controls);
    file_name_->setVisible(file_controls);
    browse_->setVisible(file_controls);
    std::string path;
    // The scripting object's path counts only if the document names a file for this source;
    // otherwise path stays empty and the page reports that there is none.
    if (source_index_ == UserSource && !document_.user_macro_file_.empty())
        path = scripting_.UserScriptPath().string();
    if (source_index_ == WorkgroupSource && !document_.workgroup_macro_file_.empty())
        path = scripting_.WorkgroupScriptPath().string();
    if (source_index_ == OtherSource) path = other_path_;
    file_name_->setText(path.empty() ? Text(macro_text::NoFileSelected)
                                     : Q(std::filesystem::path(path).stem().string()));
    // Listing may take a while. Override cursors stack, so every way out of this stretch has to
    // reach the matching restore.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    names_->clear();
    // The session source offers exactly these two event names, whether or not the module holds
    // them; UpdateSelection finds out which exist.
    if (source_index_ == SessionSource) {
        names_->addItem(Q(std::string(kConnect)));
        names_->addItem(Q(std::string(kQueryClose)));
    } else if (module_ && !path.empty()) {
        std::vector<std::string> list;
        module_->ListMacros(&list);
        for (const auto& name : list) names_->addItem(Q(name));
    }
    // Nothing is chosen until the user picks a name.
    names_->setCurrentRow(-1);
    QApplication::restoreOverrideCursor();
    // Only the user and workgroup sources replace the list with a message. Another file without a
    // path shows an empty list and the text for no file selected.
    unsigned info = 0;
    if (source_index_ == UserSource && path.empty()) info = macro_text::NoUserFile;
    if (source_index_ == WorkgroupSource && path.empty()) info = macro_text::NoWorkgroupFile;
    names_->setVisible(info == 0);
    name_label_->setVisible(info == 0);
    info_->setVisible(info != 0);
    if (info) info_->setText(Text(info));
    // The list sends no signal if its current row was already -1, so the buttons and description
    // are brought up to date here.
    UpdateSelection();
}

void CExistingMacrosDialog::UpdateSelection() {
    const std::string name = SelectedName();
    std::string description;
    bool usable = false;
    if (module_ && !name.empty()) {
        int a = 0, b = 0;
        const bool holds = module_->FindMacro(name, &a, &b, &description) != 0;
        // In a macro file a macro is usable only if both a and b come back as 0; with a at 1 the
        // insert buttons stay disabled. A session macro only has to exist.
        usable = source_index_ == SessionSource ? holds : holds && a == 0 && b == 0;
    }
    // The two session events have a standard description for when the module gives none, so one
    // appears even while the buttons are disabled.
    if (source_index_ == SessionSource && description.empty()) {
        if (name == kConnect)
            description = text::Utf8ToCp1252(Text(macro_text::ConnectDescription).toStdString());
        if (name == kQueryClose)
            description = text::Utf8ToCp1252(Text(macro_text::QueryCloseDescription).toStdString());
    }
    description_->setText(Q(description));
    insert_copy_->setEnabled(usable);
    insert_call_->setEnabled(usable);
}

void CExistingMacrosDialog::OnBrowse() {
    if (source_index_ == SessionSource) {
        Refresh();
        return;
    }
    if (source_index_ == UserSource || source_index_ == WorkgroupSource) {
        constexpr int kMacrosPage = 2;
        // The files are chosen on a page of the session options, which leaves its result in the
        // document's two file names. The code below carries them over to the scripting object.
        if (CVarnBaseView* view = document_.GetView()) view->DoSessionOptionsDialog(this, kMacrosPage);
        const std::filesystem::path user = document_.user_macro_file_,
                                    workgroup = document_.workgroup_macro_file_;
        // An empty name switches nothing. A bare name is looked for beside the present script:
        // with /m/old.x in use, new.x becomes /m/new.x. The workgroup file follows the same rule.
        if (!user.empty() && user.filename() != scripting_.UserScriptPath().filename())
            scripting_.SetUserScriptFileName(
                user.has_parent_path() ? user : scripting_.UserScriptPath().parent_path() / user);
        if (!workgroup.empty() && workgroup.filename() != scripting_.WorkgroupScriptPath().filename())
            scripting_.SetWorkgroupScriptFileName(
                workgroup.has_parent_path() ? workgroup
                                            : scripting_.WorkgroupScriptPath().parent_path() / workgroup);
        Refresh();
        return;
    }
    IHostApplication* host = CurrentHostApplication();
    // Without a host the search starts in the folder of the user script.
    const std::filesystem::path folder = host ? host->GetFolder(5, scripting_.UserScriptPath().parent_path())
                                              : scripting_.UserScriptPath().parent_path();
    // The text holds a label and a pattern separated by a bar: "Macros|*.x" becomes "Macros
    // (*.x)". With fewer than two parts no filter is set.
    const QStringList filter = Text(macro_text::MacroFilter).split('|');
    const QString chosen = QFileDialog::getOpenFileName(
        this, Text(macro_text::Browse).remove('&'), QString::fromStdString(folder.string()),
        filter.size() >= 2 ? filter[0] + " (" + filter[1] + ")" : QString());
    if (chosen.isEmpty()) return;
    other_path_ = chosen.toStdString();
    // The script has to be updated before Refresh, which asks the scripting object for this
    // module.
    scripting_.UpdateOtherFileScript(other_path_);
    Refresh();
}

void CExistingMacrosDialog::Restore() {
    // What Browse changed lasts only while the dialog is open.
    scripting_.SetMRUScriptInfo(saved_record_);
    // An unchanged path is not set again. Only the scripting object is put back; file names
    // changed in the session options stay in the document.
    if (scripting_.UserScriptPath() != saved_user_) scripting_.SetUserScriptFileName(saved_user_);
    if (scripting_.WorkgroupScriptPath() != saved_workgroup_)
        scripting_.SetWorkgroupScriptFileName(saved_workgroup_);
    scripting_.UpdateOtherFileScript(saved_record_.other_file);
}

void CExistingMacrosDialog::reject() {
    // Restores first, while the dialog is still open; the base class then closes it.
    Restore();
    CLocDialog::reject();
}

}  // namespace keswin::session

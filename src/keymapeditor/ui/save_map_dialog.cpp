/*
 * Asks for a folder and a name and turns them into a path that the caller can write to. Choosing a
 * folder refills the list, and choosing a listed map fills in its name and folder. On OK, accept()
 * checks the name, the folder, an existing file and finally whether a new file can be created. The
 * path and name are set only after these checks, so they stay empty after a cancel.
 */
#include "keymapeditor/ui/save_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QVBoxLayout>
#include <fstream>

#include "keymapeditor/ui/ui_text.h"

namespace keswin::kbmed::ui {

CSaveMapDialog::CSaveMapDialog(const MapFolders& folders, int terminal_kind,
                               const std::filesystem::path& current, QWidget* parent)
    : CLocDialog(kSaveDialog, kEditorKey, GetUILanguage(), parent),
      folders_(folders),
      terminal_kind_(terminal_kind),
      current_(current) {
    setWindowTitle(QText(t::SaveTitle));
    auto* layout = new QVBoxLayout(this);
    auto* folder_label = new QLabel(QText(t::SaveInFolder), this);
    folder_ = new QComboBox(this);
    folder_->addItem(QText(t::WorkgroupMaps), kWorkgroupMaps);
    folder_->addItem(QText(t::UserMaps), kUserMaps);
    // Index 1 is the user folder; the row handler below relies on the same order of entries.
    folder_->setCurrentIndex(1);
    folder_label->setBuddy(folder_);
    auto* list_label = new QLabel(QText(t::ExistingMaps), this);
    list_ = new QListWidget(this);
    list_label->setBuddy(list_);
    auto* name_label = new QLabel(QText(t::MapName), this);
    edit_ = new QLineEdit(this);
    edit_->setMaxLength(32);
    name_label->setBuddy(edit_);
    layout->addWidget(folder_label);
    layout->addWidget(folder_);
    layout->addWidget(list_label);
    layout->addWidget(list_, 1);
    layout->addWidget(name_label);
    layout->addWidget(edit_);
    layout->addWidget(StandardButtons(true));
    SetDialogHelp(kHelpFile, {{folder_, 154303}, {edit_, 154304}, {list_, 154305}});
    setTabOrder(folder_, list_);
    setTabOrder(list_, edit_);
    connect(folder_, &QComboBox::activated, this, [this] { Fill(); });
    // The row indexes entries_, which Fill() replaces together with the list. Row -1, reported
    // when no row is current, is ignored.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        if (row < 0 || row >= static_cast<int>(entries_.size())) return;
        const auto& entry = entries_[static_cast<std::size_t>(row)];
        edit_->setText(QBytes(entry.text));
        // The folder that holds the chosen map becomes the target.
        const std::string user = folders_.user.string(), path = entry.path.string();
        const bool in_user = !user.empty() && path.size() >= user.size() &&
                             text::EqualsNoCase(std::string_view(path).substr(0, user.size()), user);
        // Setting the index from code does not emit activated, so the list is not refilled while
        // the user is moving through it.
        folder_->setCurrentIndex(in_user ? 1 : 0);
    });
    resize(360, 360);
}

bool CSaveMapDialog::OnInitDialog() {
    Fill();
    // The stem drops the folder and the extension: a current map "maps/abc.ext" proposes "abc".
    // The proposal is selected so that typing replaces it.
    edit_->setText(current_.empty() ? QText(t::UntitledMap) : QBytes(current_.stem().string()));
    edit_->selectAll();
    edit_->setFocus();
    return true;
}

std::filesystem::path CSaveMapDialog::Folder() const {
    return folder_->currentData().toInt() == kUserMaps ? folders_.user : folders_.workgroup;
}

void CSaveMapDialog::Fill() {
    entries_ =
        ListMaps(folders_, static_cast<MapFilter>(folder_->currentData().toInt()), terminal_kind_, false, {});
    // Row changes caused by the refill must not reach the handler in the constructor, which could
    // overwrite the name the user typed.
    const QSignalBlocker block(list_);
    list_->clear();
    for (const auto& entry : entries_) list_->addItem(QBytes(entry.text));
}

void CSaveMapDialog::accept() {
    const std::string typed = Cp1252(edit_->text().trimmed());
    const auto caption = QText(t::Caption);
    // Separators are refused because the text is a plain file name, to be placed in the chosen
    // folder.
    if (typed.empty() || typed.find_first_of("/\\") != std::string::npos) {
        QMessageBox::warning(this, caption, QText(t::EmptyName));
        edit_->setFocus();
        return;
    }
    // Without a workgroup folder there is no place to save: the name would land in the working
    // folder of the program.
    if (Folder().empty()) {
        QMessageBox::warning(this, caption, QText(t::NameUnusable));
        edit_->setFocus();
        return;
    }
    std::string name;
    // MapPathFor also fills in the name, which is kept apart from the typed text and returned by
    // name().
    const std::filesystem::path path = MapPathFor(Folder(), typed, &name);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        // Any answer but Yes returns to the name field with the dialog still open.
        if (QMessageBox::question(this, caption, QText(t::NotUnique), QMessageBox::Yes | QMessageBox::No) !=
            QMessageBox::Yes) {
            edit_->setFocus();
            return;
        }
    } else {
        // A name the folder cannot take is found by trying it.
        bool created = false;
        {
            std::ofstream probe(path, std::ios::binary);
            created = probe.good();
        }
        if (created) std::filesystem::remove(path, error);
        if (!created) {
            QMessageBox::warning(this, caption, QText(t::NameUnusable));
            edit_->setFocus();
            return;
        }
    }
    path_ = path;
    name_ = name;
    CLocDialog::accept();
}

}  // namespace keswin::kbmed::ui

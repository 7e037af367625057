/*
 * Lists the maps that pass the folder filter and keeps the path of the one accepted. Fill()
 * rebuilds the entry vector and the visible list together, so a row number indexes both; it runs
 * once when the dialog opens and again after each filter choice.
 */
#include "keymapeditor/ui/open_map_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "keymapeditor/map_summary.h"
#include "keymapeditor/ui/ui_text.h"

namespace keswin::kbmed::ui {

COpenMapDialog::COpenMapDialog(const MapFolders& folders, int terminal_kind,
                               const std::filesystem::path& current, QWidget* parent)
    : CLocDialog(kOpenDialog, kEditorKey, GetUILanguage(), parent),
      folders_(folders),
      terminal_kind_(terminal_kind),
      current_(current) {
    setWindowTitle(QText(t::OpenTitle));
    auto* layout = new QVBoxLayout(this);
    auto* show = new QLabel(QText(t::ShowPrompt), this);
    filter_ = new QComboBox(this);
    // The filter value travels as item data, and Fill() casts it back to MapFilter.
    filter_->addItem(QText(t::AllMaps), kAllMaps);
    filter_->addItem(QText(t::WorkgroupMaps), kWorkgroupMaps);
    filter_->addItem(QText(t::UserMaps), kUserMaps);
    show->setBuddy(filter_);
    auto* label = new QLabel(QText(t::CurrentMap), this);
    list_ = new QListWidget(this);
    label->setBuddy(list_);
    layout->addWidget(show);
    layout->addWidget(filter_);
    layout->addWidget(label);
    layout->addWidget(list_, 1);
    layout->addWidget(StandardButtons(true));
    SetDialogHelp(kHelpFile, {{filter_, 154010}, {list_, 154001}});
    // The activated signal comes from user choices only, so the first fill is left to
    // OnInitDialog().
    connect(filter_, &QComboBox::activated, this, [this] { Fill(); });
    connect(list_, &QListWidget::itemDoubleClicked, this, [this] { accept(); });
    resize(360, 320);
}

bool COpenMapDialog::OnInitDialog() {
    Fill();
    list_->setFocus();
    return true;
}

void COpenMapDialog::Fill() {
    entries_ = ListMaps(folders_, static_cast<MapFilter>(filter_->currentData().toInt()), terminal_kind_,
                        true, DefaultMapText(terminal_kind_));
    list_->clear();
    for (const auto& entry : entries_) list_->addItem(QBytes(entry.text));
    // A refill selects by the map the dialog was opened with, not by the row last clicked. Without
    // such a map the first row is selected.
    list_->setCurrentRow(static_cast<int>(current_.empty() ? 0 : SelectByFileName(entries_, current_)));
}

void COpenMapDialog::accept() {
    const int row = list_->currentRow();
    // With nothing selected the dialog stays open. An empty chosen() can therefore mean the
    // default map or a cancelled dialog, and only the dialog's result tells them apart.
    if (row < 0 || row >= static_cast<int>(entries_.size())) return;
    chosen_ = entries_[static_cast<std::size_t>(row)].path;
    CLocDialog::accept();
}

}  // namespace keswin::kbmed::ui

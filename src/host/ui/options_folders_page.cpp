#include "host/ui/options_folders_page.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "host/host_texts.h"
#include "utility/languages.h"
#include "utility/ui/loc_file_dialog.h"

namespace keswin::host {

namespace {
constexpr int kKinds = 7;
}

OptionsFoldersPage::OptionsFoldersPage(HostOptions& options)
    : CLocPropertyPage(host_text::OptionsFolders, HostTextsKey(), GetUILanguage(), host_text::OptionsFolders),
      options_(options) {
    for (int kind = 0; kind < kKinds; ++kind) edited_[kind] = options.folders[kind];
    auto* form = new QFormLayout(this);
    kind_ = new QComboBox(this);
    for (int kind = 0; kind < kKinds; ++kind) kind_->addItem(Text(host_text::FolderKinds + kind));
    auto* kind_label = new QLabel(Text(host_text::OptionsFolderKind), this);
    kind_label->setBuddy(kind_);
    form->addRow(kind_label, kind_);
    path_ = new QLineEdit(this);
    path_->setMinimumWidth(path_->fontMetrics().averageCharWidth() * 40);
    browse_ = new QPushButton(Text(host_text::OptionsBrowse), this);
    auto* row = new QHBoxLayout;
    row->addWidget(path_, 1);
    row->addWidget(browse_);
    auto* path_label = new QLabel(Text(host_text::OptionsFolderPath), this);
    path_label->setBuddy(path_);
    form->addRow(path_label, row);
    ShowKind(0);
    connect(kind_, &QComboBox::currentIndexChanged, this, &OptionsFoldersPage::ShowKind);
    connect(path_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int kind = kind_->currentIndex();
        if (kind < 0 || kind >= kKinds) return;
        edited_[kind] = text.trimmed().toStdString();
        SetModified();
    });
    connect(browse_, &QPushButton::clicked, this, &OptionsFoldersPage::OnBrowse);
}

void OptionsFoldersPage::ShowKind(int kind) {
    if (kind < 0 || kind >= kKinds) return;
    // An empty entry shows the folder that is used, so that the user sees where the files go.
    HostOptions shown = options_;
    shown.folders[kind] = edited_[kind];
    path_->setText(QString::fromStdString(shown.Folder(kind).string()));
}

void OptionsFoldersPage::OnBrowse() {
    const int kind = kind_->currentIndex();
    if (kind < 0 || kind >= kKinds) return;
    CLocFileDialog dialog(true, ResourceKey(), Language(), host_text::OptionsFolders, {}, {}, this);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    dialog.setDirectory(path_->text());
    if (dialog.exec() != QDialog::Accepted) return;
    const std::filesystem::path chosen = dialog.GetPathName();
    if (chosen.empty()) return;
    edited_[kind] = chosen.string();
    path_->setText(QString::fromStdString(chosen.string()));
    SetModified();
}

bool OptionsFoldersPage::OnApply() {
    for (int kind = 0; kind < kKinds; ++kind) options_.folders[kind] = edited_[kind];
    return true;
}

}  // namespace keswin::host

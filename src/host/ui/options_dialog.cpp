#include "host/ui/options_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "host/host_texts.h"

namespace keswin::host {

OptionsDialog::OptionsDialog(const HostOptions& options, QWidget* parent)
    : QDialog(parent), options_(options) {
    setWindowTitle(HostText(host_text::OptionsTitle));
    auto* layout = new QVBoxLayout(this);

    auto* shutdown = new QGroupBox(HostText(host_text::OptionsShutdown), this);
    auto* shutdown_form = new QFormLayout(shutdown);
    connected_warning_ = new QCheckBox(HostText(host_text::OptionsConnectedWarning), shutdown);
    connected_warning_->setChecked(options.connected_warning);
    shutdown_form->addRow(connected_warning_);
    close_options_ = new QComboBox(shutdown);
    close_options_->addItems({HostText(host_text::OptionsCloseAsk), HostText(host_text::OptionsCloseSave),
                              HostText(host_text::OptionsCloseDiscard)});
    close_options_->setCurrentIndex(std::clamp(options.close_options, 0, 2));
    auto* close_label = new QLabel(HostText(host_text::OptionsCloseOptions), shutdown);
    close_label->setBuddy(close_options_);
    shutdown_form->addRow(close_label, close_options_);
    disconnect_option_ = new QComboBox(shutdown);
    disconnect_option_->addItems({HostText(host_text::OptionsDisconnectClose),
                                  HostText(host_text::OptionsDisconnectOffer),
                                  HostText(host_text::OptionsDisconnectExit)});
    disconnect_option_->setCurrentIndex(std::clamp(options.disconnect_option, 0, 2));
    auto* disconnect_label = new QLabel(HostText(host_text::OptionsDisconnect), shutdown);
    disconnect_label->setBuddy(disconnect_option_);
    shutdown_form->addRow(disconnect_label, disconnect_option_);
    exit_after_last_ = new QCheckBox(HostText(host_text::OptionsExitAfterLast), shutdown);
    exit_after_last_->setChecked(options.exit_after_last);
    shutdown_form->addRow(exit_after_last_);
    keep_running_ = new QCheckBox(HostText(host_text::OptionsKeepRunning), shutdown);
    keep_running_->setChecked(options.keep_running);
    shutdown_form->addRow(keep_running_);
    flash_ = new QCheckBox(HostText(host_text::OptionsFlash), shutdown);
    flash_->setChecked(options.flash_window);
    shutdown_form->addRow(flash_);
    layout->addWidget(shutdown);

    auto* sessions = new QGroupBox(HostText(host_text::OptionsNewSessions), this);
    auto* sessions_form = new QFormLayout(sessions);
    preset_method_ = new QLineEdit(QString::fromStdString(options.preset_method), sessions);
    auto* method_label = new QLabel(HostText(host_text::OptionsPresetMethod), sessions);
    method_label->setBuddy(preset_method_);
    sessions_form->addRow(method_label, preset_method_);
    preset_host_ = new QLineEdit(QString::fromStdString(options.preset_host), sessions);
    auto* host_label = new QLabel(HostText(host_text::OptionsPresetHost), sessions);
    host_label->setBuddy(preset_host_);
    sessions_form->addRow(host_label, preset_host_);
    layout->addWidget(sessions);

    auto* folders = new QGroupBox(HostText(host_text::OptionsFolders), this);
    auto* folders_form = new QFormLayout(folders);
    folder_kind_ = new QComboBox(folders);
    for (int kind = 0; kind < 7; ++kind) folder_kind_->addItem(HostText(host_text::FolderKinds + kind));
    folder_ = new QLineEdit(QString::fromStdString(options.Folder(0).string()), folders);
    auto* folder_label = new QLabel(HostText(host_text::OptionsFolderKind), folders);
    folder_label->setBuddy(folder_kind_);
    folders_form->addRow(folder_label, folder_kind_);
    folders_form->addRow(QString(), folder_);
    connect(folder_kind_, &QComboBox::currentIndexChanged, this,
            [this](int kind) { folder_->setText(QString::fromStdString(options_.Folder(kind).string())); });
    connect(folder_, &QLineEdit::textEdited, this, [this](const QString& text) {
        const int kind = folder_kind_->currentIndex();
        if (kind >= 0 && kind < 7) options_.folders[kind] = text.toStdString();
    });
    layout->addWidget(folders);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
}

HostOptions OptionsDialog::Result() const {
    HostOptions o = options_;
    o.connected_warning = connected_warning_->isChecked();
    o.close_options = close_options_->currentIndex();
    o.disconnect_option = disconnect_option_->currentIndex();
    o.exit_after_last = exit_after_last_->isChecked();
    o.keep_running = keep_running_->isChecked();
    o.flash_window = flash_->isChecked();
    o.preset_method = preset_method_->text().trimmed().toStdString();
    o.preset_host = preset_host_->text().trimmed().toStdString();
    return o;
}

}  // namespace keswin::host

#include "comm/telnet/ui/telnet_cfg_dialog.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/advanced_page.h"
#include "comm/telnet/ui/basic_page.h"
#include "comm/telnet/ui/telnet_cfg_sheet.h"
#include "comm/telnet/ui/ui_text.h"

namespace keswin::telnet {

CTelnetCfgSheet::CTelnetCfgSheet(TelnetSheetData& data, std::string host_list_file, QWidget* parent)
    : QDialog(parent), data_(data) {
    setWindowTitle(UiText(strings::kSheetCaption, data.language));
    tabs_ = new QTabWidget(this);
    advanced_ = new CAdvancedPage(data, this);
    basic_ = new CBasicPage(data, advanced_, std::move(host_list_file), this);
    tabs_->addTab(basic_, UiText(strings::kHostPage, data.language));
    tabs_->addTab(advanced_, UiText(strings::kOptionsPage, data.language));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(UiText(strings::kOk, data.language), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(UiText(strings::kCancel, data.language), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CTelnetCfgSheet::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CTelnetCfgSheet::reject);
    connect(basic_, &CBasicPage::PressOkNow, this, &CTelnetCfgSheet::accept, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CTelnetCfgSheet::accept() {
    if (!basic_->Validate()) {
        tabs_->setCurrentWidget(basic_);
        return;
    }
    basic_->Save(data_);
    QDialog::accept();
}

int RunTelnetPropertySheet(TelnetSheetData& data, std::uint64_t) {
    if (!QApplication::instance()) return 2;
    TelnetSheetData working = data;
    CTelnetCfgSheet sheet(working, kHostListFile, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace keswin::telnet

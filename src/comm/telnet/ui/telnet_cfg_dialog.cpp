/*
 * Joins the two pages into the property sheet and runs it modally. Accepting goes through Apply,
 * the host check and Save, in that order, and a failure in the first two keeps the sheet open. The
 * sheet holds only a reference to the data, so the caller's object must outlive it.
 */
#include "comm/telnet/ui/telnet_cfg_dialog.h"

#include <QApplication>

#include "comm/telnet/telnet_strings.h"
#include "comm/telnet/ui/advanced_page.h"
#include "comm/telnet/ui/basic_page.h"
#include "comm/telnet/ui/telnet_cfg_sheet.h"
#include "comm/telnet/ui/ui_text.h"

namespace keswin::telnet {

CTelnetCfgSheet::CTelnetCfgSheet(TelnetSheetData& data, std::string host_list_file, QWidget* parent)
    : CLocPropertySheet(strings::kSheetCaption, kTelnetResourceKey, data.language, parent), data_(data) {
    // The Options page comes first because the Host page may load a host's options into it while
    // being built.
    advanced_ = new CAdvancedPage(data, this);
    basic_ = new CBasicPage(data, advanced_, std::move(host_list_file), this);
    AddPage(basic_);
    AddPage(advanced_);
    ShowApplyButton(false);
    SetSheetHelp(strings::kHelpFile, {});
    // Queued, so the list finishes its double-click handling before the sheet closes.
    connect(basic_, &CBasicPage::PressOkNow, this, &CTelnetCfgSheet::accept, Qt::QueuedConnection);
}

void CTelnetCfgSheet::accept() {
    // The host is checked even when its page was never shown: a sheet may be accepted at once.
    if (!Apply()) return;
    if (!basic_->Validate()) {
        // Page 0 is the Host page, by the order of the AddPage calls.
        SetActivePage(0);
        return;
    }
    basic_->Save(data_);
    QDialog::accept();
}

int RunTelnetPropertySheet(TelnetSheetData& data, std::uint64_t) {
    if (!QApplication::instance()) return 2;
    // The sheet works on a copy, so cancelling leaves the caller's data untouched.
    TelnetSheetData working = data;
    CTelnetCfgSheet sheet(working, kHostListFile, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace keswin::telnet

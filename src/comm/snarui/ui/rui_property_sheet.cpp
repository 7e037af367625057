/*
 * Shows the two settings pages as one modal dialog and registers RunSheet as the function that
 * runs it.
 */
#include "comm/snarui/ui/rui_property_sheet.h"

#include <QApplication>

namespace keswin::rui {

namespace {

int RunSheet(RuiSheetData& data) {
    // Widgets need a QApplication; without one the result is 2, as for Cancel.
    if (!QApplication::instance()) return 2;
    // Both pages write into this copy, which reaches the caller after acceptance, so Cancel leaves
    // data untouched.
    RuiSheetData working = data;
    CRuiSnaProperty sheet(working, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace

CRuiSnaProperty::CRuiSnaProperty(RuiSheetData& data, QWidget* parent)
    : CLocPropertySheet(strings::kSheetCaption, kRuiResourceKey, data.language, parent) {
    setObjectName("RuiPropertySheet");
    ShowApplyButton(false);
    basic_ = new CRuiSnaBasic(data);
    advanced_ = new CRuiSnaAdvanced(data);
    AddPage(basic_);
    AddPage(advanced_);
    // A double click chooses the LU and closes the sheet.
    connect(basic_, &CRuiSnaBasic::PressOkNow, this, &CRuiSnaProperty::accept, Qt::QueuedConnection);
}

void InstallRuiUi() {
    SetRuiPropertiesRunner(&RunSheet);
}

}  // namespace keswin::rui

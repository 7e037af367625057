#include "comm/appc/ui/appc_settings_sheet.h"

#include <QApplication>

#include "comm/appc/ui/appc_texts.h"

namespace keswin::appc {

namespace {

int RunSheet(AppcSheetData& data) {
    if (!QApplication::instance()) return 2;
    AppcSheetData working = data;
    CSettingsSheet sheet(working, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace

CSettingsSheet::CSettingsSheet(AppcSheetData& data, QWidget* parent)
    : CLocPropertySheet(texts::kSheetCaption, kAppcUiKey, data.language, parent) {
    setObjectName("AppcSettingsSheet");
    ShowApplyButton(false);
    basic_ = new CBasicPage(data);
    advanced_ = new CAdvancedPage(data);
    AddPage(basic_);
    AddPage(advanced_);
}

void InstallAppcUi() {
    SetAppcPropertiesRunner(&RunSheet);
}

}  // namespace keswin::appc

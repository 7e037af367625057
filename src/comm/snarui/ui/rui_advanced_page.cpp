/*
 * Shows the auto-connect flag of the sheet data as a checkbox and writes it back in OnApply.
 */
#include "comm/snarui/ui/rui_advanced_page.h"

#include <QCheckBox>
#include <QVBoxLayout>

namespace keswin::rui {

CRuiSnaAdvanced::CRuiSnaAdvanced(RuiSheetData& data)
    : CLocPropertyPage(132, kRuiResourceKey, data.language, strings::kOptionsPage), data_(data) {
    setObjectName("RuiOptionsPage");
    auto_connect_ = new QCheckBox(Text(strings::kAutoConnect), this);
    auto_connect_->setChecked(data.auto_connect);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(auto_connect_);
    layout->addStretch();
}

bool CRuiSnaAdvanced::OnApply() {
    // data_ is a reference, so this changes the caller's object, which must outlive the page.
    data_.auto_connect = auto_connect_->isChecked();
    return true;
}

}  // namespace keswin::rui

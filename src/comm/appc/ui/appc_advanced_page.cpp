#include "comm/appc/ui/appc_advanced_page.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "comm/appc/ui/appc_texts.h"

namespace keswin::appc {

CAdvancedPage::CAdvancedPage(AppcSheetData& data)
    : CLocPropertyPage(131, kAppcUiKey, data.language, texts::kOptionsPage), data_(data) {
    setObjectName("AppcOptionsPage");
    auto_connect_ = new QCheckBox(Text(texts::kAutoConnect), this);
    auto_connect_->setChecked(data.settings.auto_connect);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(auto_connect_);
    layout->addStretch();
    SetPageHelp(texts::kHelpFile, {});
}

bool CAdvancedPage::OnApply() {
    data_.settings.auto_connect = auto_connect_->isChecked();
    return true;
}

}  // namespace keswin::appc

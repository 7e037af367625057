#include "comm/lat/ui/options_page.h"

#include <QCheckBox>
#include <QVBoxLayout>

#include "comm/lat/lat_strings.h"

namespace keswin::lat {

CSlatPage2::CSlatPage2(LatSheetData& data)
    : CLocPropertyPage(131, data.variant->resource_key, data.language, strings::kOptionsPage), data_(data) {
    setObjectName("LatOptionsPage");
    save_password_ = new QCheckBox(Text(strings::kSavePassword), this);
    auto_connect_ = new QCheckBox(Text(strings::kAutoConnect), this);
    save_password_->setChecked(data.save_password);
    auto_connect_->setChecked(data.auto_connect);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(save_password_);
    layout->addWidget(auto_connect_);
    layout->addStretch();
    SetPageHelp(data.variant->help_file, {});
}

bool CSlatPage2::OnApply() {
    data_.save_password = save_password_->isChecked();
    data_.auto_connect = auto_connect_->isChecked();
    return true;
}

}  // namespace keswin::lat

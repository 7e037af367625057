/*
 * Lists the LU names held in the sheet data, preselects the stored one and copies the selection
 * back in OnApply. A double click leaves the page as the PressOkNow signal.
 */
#include "comm/snarui/ui/rui_basic_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "utility/ui/loc_text.h"

namespace keswin::rui {

CRuiSnaBasic::CRuiSnaBasic(RuiSheetData& data)
    : CLocPropertyPage(131, kRuiResourceKey, data.language, strings::kConnectionPage), data_(data) {
    setObjectName("RuiConnectionPage");
    auto* label = new QLabel(Text(strings::kLuLabel), this);
    list_ = new QListWidget(this);
    label->setBuddy(list_);
    refresh_ = new QPushButton(Text(strings::kRefresh), this);
    for (const auto& name : data.lu_list) list_->addItem(FromCp1252(name));
    const auto found = list_->findItems(FromCp1252(data.lu_name), Qt::MatchExactly);
    // A stored name that is absent from the list makes no item current here.
    if (!found.isEmpty()) list_->setCurrentItem(found.front());
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(list_);
    layout->addWidget(refresh_, 0, Qt::AlignLeft);
    connect(list_, &QListWidget::itemDoubleClicked, this, &CRuiSnaBasic::PressOkNow);
}

bool CRuiSnaBasic::OnApply() {
    // With no current item the stored name stays as it was.
    if (auto* item = list_->currentItem()) data_.lu_name = ToCp1252(item->text());
    return true;
}

}  // namespace keswin::rui

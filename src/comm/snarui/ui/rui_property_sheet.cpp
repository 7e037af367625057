#include "comm/snarui/ui/rui_property_sheet.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "platform/text.h"
#include "utility/loc_string.h"

namespace keswin::rui {

namespace {

QString Text(unsigned id, std::uint16_t language) {
    CLocString holder;
    LoadString(holder, id, kRuiResourceKey, language);
    return QString::fromStdString(text::Cp1252ToUtf8(holder.Text()));
}

int RunSheet(RuiSheetData& data) {
    if (!QApplication::instance()) return 2;
    RuiSheetData working = data;
    CRuiSnaProperty sheet(working, QApplication::activeWindow());
    if (sheet.exec() != QDialog::Accepted) return 2;
    data = working;
    return 1;
}

}  // namespace

CRuiSnaProperty::CRuiSnaProperty(RuiSheetData& data, QWidget* parent) : QDialog(parent), data_(data) {
    const auto text = [&](unsigned id) { return Text(id, data.language); };
    setWindowTitle(text(strings::kSheetCaption));
    setObjectName("RuiPropertySheet");
    tabs_ = new QTabWidget(this);
    auto* connection = new QWidget(this);
    connection->setObjectName("RuiConnectionPage");
    auto* label = new QLabel(text(strings::kLuLabel), connection);
    list_ = new QListWidget(connection);
    label->setBuddy(list_);
    refresh_ = new QPushButton(text(strings::kRefresh), connection);
    for (const auto& name : data.lu_list) list_->addItem(QString::fromStdString(text::Cp1252ToUtf8(name)));
    const auto found =
        list_->findItems(QString::fromStdString(text::Cp1252ToUtf8(data.lu_name)), Qt::MatchExactly);
    if (!found.isEmpty()) list_->setCurrentItem(found.front());
    auto* connection_layout = new QVBoxLayout(connection);
    connection_layout->addWidget(label);
    connection_layout->addWidget(list_);
    connection_layout->addWidget(refresh_, 0, Qt::AlignLeft);
    auto* options = new QWidget(this);
    options->setObjectName("RuiOptionsPage");
    auto_connect_ = new QCheckBox(text(strings::kAutoConnect), options);
    auto_connect_->setChecked(data.auto_connect);
    auto* options_layout = new QVBoxLayout(options);
    options_layout->addWidget(auto_connect_);
    options_layout->addStretch();
    tabs_->addTab(connection, text(strings::kConnectionPage));
    tabs_->addTab(options, text(strings::kOptionsPage));
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(text(strings::kOk), QDialogButtonBox::AcceptRole)->setDefault(true);
    buttons->addButton(text(strings::kCancel), QDialogButtonBox::RejectRole);
    connect(buttons, &QDialogButtonBox::accepted, this, &CRuiSnaProperty::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &CRuiSnaProperty::reject);
    // A double click chooses the LU and closes the sheet.
    connect(list_, &QListWidget::itemDoubleClicked, this, &CRuiSnaProperty::accept, Qt::QueuedConnection);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    layout->addWidget(buttons);
}

void CRuiSnaProperty::accept() {
    if (auto* item = list_->currentItem()) data_.lu_name = text::Utf8ToCp1252(item->text().toStdString());
    data_.auto_connect = auto_connect_->isChecked();
    QDialog::accept();
}

void InstallRuiUi() {
    SetRuiPropertiesRunner(&RunSheet);
}

}  // namespace keswin::rui

#include "transfer/kermit/ui/kermit_properties_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "transfer/kermit/command/kermit_texts.h"

namespace keswin::kermit {

namespace {

constexpr unsigned kHelpFileId = 2210;
constexpr int kMaxRetries = 999;

}  // namespace

CKermitPropertiesDlg::CKermitPropertiesDlg(KermitPropertiesData& data, LanguageId language, QWidget* parent)
    : CLocDialog(kTemplateId, kKermitResourceKey, language, parent), data_(data) {
    setWindowTitle(Text(kTemplateId));
    SetDialogHelp(kHelpFileId, {});
    packet_size_ = new QComboBox(this);
    check_type_ = new QComboBox(this);
    consecutive_ = new QSpinBox(this);
    total_ = new QSpinBox(this);
    consecutive_->setRange(0, kMaxRetries);
    total_->setRange(0, kMaxRetries);
    overwrite_ = new QCheckBox(Text(kTextOverwriteCheck), this);

    auto* form = new QFormLayout;
    const auto row = [&](unsigned label_id, QWidget* field) {
        auto* label = new QLabel(Text(label_id), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(kTextPacketSizeLabel, packet_size_);
    row(kTextCheckTypeLabel, check_type_);
    row(kTextConsecutiveLabel, consecutive_);
    row(kTextTotalRetriesLabel, total_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(overwrite_);
    layout->addWidget(StandardButtons(true));
}

bool CKermitPropertiesDlg::OnInitDialog() {
    for (const int size : kSizes) {
        QString entry = QString::number(size) + Text(kTextBytes);
        if (size == kSizes[0]) entry += Text(kTextShort);
        packet_size_->addItem(entry, size);
    }
    // A length that is not offered selects the first entry.
    const int at = packet_size_->findData(data_.packetLength);
    packet_size_->setCurrentIndex(at < 0 ? 0 : at);
    for (const unsigned id : {kTextOneByte, kTextTwoByte, kTextThreeByteCrc}) check_type_->addItem(Text(id));
    check_type_->setCurrentIndex(std::clamp(data_.checkType - '1', 0, 2));
    consecutive_->setValue(data_.consecutiveRetries);
    total_->setValue(data_.totalRetries);
    overwrite_->setChecked(data_.overwrite);
    return true;
}

void CKermitPropertiesDlg::accept() {
    data_.packetLength = packet_size_->currentData().toInt();
    data_.checkType = static_cast<char>('1' + check_type_->currentIndex());
    data_.consecutiveRetries = consecutive_->value();
    data_.totalRetries = total_->value();
    data_.overwrite = overwrite_->isChecked();
    CLocDialog::accept();
}

}  // namespace keswin::kermit

/*
 * Edits the data-set settings of the request it was given by reference, and writes them only in
 * accept. Each time the record length or block size has been edited, AdjustBlock makes the pair
 * fit the record format. That format has no field here: it is read from the request, so the caller
 * must set it before the dialog opens.
 */
#include "transfer/orlisk/ui/orlisk_tso_dlg.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpinBox>
#include <QVBoxLayout>

#include "transfer/orlisk/orlisk_strings.h"
#include "transfer/orlisk/tso_block_size.h"

namespace keswin::orlisk {
namespace {

QSpinBox* NumberField(QWidget* parent, int low, int high) {
    auto* field = new QSpinBox(parent);
    field->setRange(low, high);
    return field;
}

}  // namespace

// Holds a reference to the request, which must outlive the dialog.
CXferOrliskTsoDlg::CXferOrliskTsoDlg(COrliskRequest& request, LanguageId language, QWidget* parent)
    : CLocDialog(kTemplate, kOrliskResourceKey, language, parent),
      request_(request),
      lrecl_(NumberField(this, 0, 32761)),
      block_(NumberField(this, 0, 32760)),
      units_(new QComboBox(this)),
      primary_(NumberField(this, 0, 32767)),
      secondary_(NumberField(this, 0, 32767)),
      average_label_(new QLabel(Text(text::kAverageBlockLabel), this)),
      average_(NumberField(this, 0, 32760)),
      average_unit_(new QLabel(Text(text::kBytes), this)) {
    setWindowTitle(Text(text::kTsoCaption));
    SetDialogHelp(kOrliskHelpFile, {});
    auto* form = new QFormLayout;
    const auto row = [&](unsigned label_id, QWidget* field) {
        auto* label = new QLabel(Text(label_id), this);
        label->setBuddy(field);
        form->addRow(label, field);
    };
    row(text::kLrecLabel, lrecl_);
    row(text::kBlockSizeLabel, block_);
    row(text::kUnitsLabel, units_);
    row(text::kPrimaryLabel, primary_);
    row(text::kSecondaryLabel, secondary_);
    auto* average_row = new QHBoxLayout;
    average_row->addWidget(average_);
    average_row->addWidget(average_unit_);
    average_label_->setBuddy(average_);
    form->addRow(average_label_, average_row);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(StandardButtons(true));
    // The position of each entry is stored as the unit value and compared with
    // COrliskRequest::kBlocks, so the order has to follow those constants.
    for (unsigned id : {text::kUnitNone, text::kUnitCylinders, text::kUnitTracks, text::kUnitBlocks})
        units_->addItem(Text(id), units_->count());
    connect(units_, &QComboBox::currentIndexChanged, this, [this] { EnableAverage(); });
    // Adjusting waits for the end of editing; doing it at each digit would change the number while
    // the user is still typing it.
    connect(block_, &QSpinBox::editingFinished, this, [this] { AdjustBlock(); });
    connect(lrecl_, &QSpinBox::editingFinished, this, [this] { AdjustBlock(); });
}

bool CXferOrliskTsoDlg::OnInitDialog() {
    lrecl_->setValue(request_.lrecl);
    block_->setValue(request_.block_size);
    // An unknown stored unit is shown as the first entry, and OK then stores that one.
    const int units = request_.units >= 0 && request_.units < units_->count() ? request_.units : 0;
    units_->setCurrentIndex(units);
    primary_->setValue(request_.primary);
    secondary_->setValue(request_.secondary);
    average_->setValue(request_.average_block);
    // Both calls are needed: setCurrentIndex is silent when the index stays the same, and setValue
    // does not raise editingFinished.
    EnableAverage();
    AdjustBlock();
    return true;
}

void CXferOrliskTsoDlg::EnableAverage() {
    const bool blocks = units_->currentIndex() == COrliskRequest::kBlocks;
    average_label_->setEnabled(blocks);
    average_->setEnabled(blocks);
    average_unit_->setEnabled(blocks);
}

// Both fields are read before either is written, since one change may move the other. Setting them
// does not raise editingFinished, so this does not call itself again.
void CXferOrliskTsoDlg::AdjustBlock() {
    const TsoBlockSize adjusted =
        AdjustTsoBlockSize(request_.record_format, lrecl_->value(), block_->value());
    block_->setValue(adjusted.block_size);
    lrecl_->setValue(adjusted.lrecl);
}

void CXferOrliskTsoDlg::accept() {
    // An accept can come without a field losing the focus, so the pair is fitted once more before
    // it is stored.
    AdjustBlock();
    request_.units = units_->currentIndex();
    request_.lrecl = lrecl_->value();
    request_.block_size = block_->value();
    request_.primary = primary_->value();
    request_.secondary = secondary_->value();
    request_.average_block = average_->value();
    CLocDialog::accept();
}

}  // namespace keswin::orlisk

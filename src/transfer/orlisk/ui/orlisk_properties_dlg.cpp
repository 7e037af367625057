/*
 * Edits the method's shared request through a form. OnInitDialog loads the template into the
 * widgets, and accept writes them back through Collect, so cancelling leaves these settings as
 * they were. The TSO button is the exception: its dialog edits the same template directly, and
 * what it confirms stays even if this dialog is cancelled afterwards. Combo positions are used as
 * the request's numeric values in both directions.
 */
#include "transfer/orlisk/ui/orlisk_properties_dlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "transfer/orlisk/orlisk_strings.h"
#include "transfer/orlisk/ui/orlisk_tso_dlg.h"
#include "transfer/orlisk/xfer_orlisk.h"
#include "utility/ui/loc_text.h"

namespace keswin::orlisk {
namespace {

// The range must be set before any value: a QSpinBox starts with a maximum of 99, and setValue
// cuts larger values to the range.
QSpinBox* NumberField(QWidget* parent, int low, int high) {
    auto* field = new QSpinBox(parent);
    field->setRange(low, high);
    return field;
}

// An index outside the list, such as one from a damaged or foreign setting, falls back to the
// first entry instead of leaving the combo empty.
void Select(QComboBox* combo, int index) {
    combo->setCurrentIndex(index >= 0 && index < combo->count() ? index : 0);
}

}  // namespace

CXferOrliskPropertiesDlg::CXferOrliskPropertiesDlg(CXferOrlisk& method, QWidget* parent)
    : CLocDialog(kTemplate, kOrliskResourceKey, method.Language(), parent),
      method_(method),
      environment_(new QComboBox(this)),
      record_format_(new QComboBox(this)),
      lrecl_label_(new QLabel(Text(text::kLrecLabel), this)),
      lrecl_(NumberField(this, 0, 32761)),
      lrecl_unit_(new QLabel(Text(text::kBytes), this)),
      format_(new QComboBox(this)),
      crlf_(new QCheckBox(Text(text::kEnableCrlf), this)),
      overwrite_(new QCheckBox(Text(text::kOverwrite), this)),
      packet_(NumberField(this, 1, 32)),
      startup_(NumberField(this, 10, 600)),
      response_(NumberField(this, 10, 600)),
      consecutive_(NumberField(this, 0, 9999)),
      total_(NumberField(this, 0, 9999)),
      additional_(new QLineEdit(this)),
      show_command_(new QCheckBox(Text(text::kShowCommand), this)),
      tso_button_(new QPushButton(Text(text::kTsoButton), this)) {
    setWindowTitle(Text(text::kPropertiesCaption));
    SetDialogHelp(kOrliskHelpFile, {});
    auto* form = new QFormLayout;
    // Adds one labelled line. A label passed in is used as it is and label_id is then ignored;
    // this lets lrecl_label_ be kept as a member and greyed later. With a unit, field and unit
    // share a line and the stretch keeps them together at the left.
    const auto row = [&](unsigned label_id, QWidget* field, QLabel* label = nullptr,
                         QWidget* unit = nullptr) {
        if (!label) label = new QLabel(Text(label_id), this);
        label->setBuddy(field);
        if (!unit) {
            form->addRow(label, field);
            return;
        }
        auto* line = new QHBoxLayout;
        line->addWidget(field);
        line->addWidget(unit);
        line->addStretch();
        form->addRow(label, line);
    };
    row(text::kHostEnvironmentLabel, environment_);
    row(text::kRecordFormatLabel, record_format_);
    row(text::kLrecLabel, lrecl_, lrecl_label_, lrecl_unit_);
    row(text::kFileFormatLabel, format_);
    form->addRow(crlf_);
    form->addRow(overwrite_);
    row(text::kPacketSizeLabel, packet_, nullptr, new QLabel(Text(text::kKilobytes), this));
    row(text::kStartupLabel, startup_, nullptr, new QLabel(Text(text::kSeconds), this));
    row(text::kResponseLabel, response_, nullptr, new QLabel(Text(text::kSeconds), this));
    row(text::kConsecutiveLabel, consecutive_);
    row(text::kMaxRetriesLabel, total_);
    row(text::kAdditionalLabel, additional_);
    form->addRow(show_command_);
    form->addRow(tso_button_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(StandardButtons(true));
    // The same limit as the cut in Collect, so that no typed text is lost on OK.
    additional_->setMaxLength(static_cast<int>(COrliskRequest::kOptionsLimit) - 1);
    // The order of the entries is part of the data: Collect stores the position itself, and
    // EnableLrecl and the CR/LF handler compare it with COrliskRequest constants. A new entry has
    // to match its constant.
    for (unsigned id : {text::kTso, text::kCics, text::kCms})
        environment_->addItem(Text(id), environment_->count());
    for (unsigned id :
         {text::kRecordDefault, text::kRecordFixed, text::kRecordVariable, text::kRecordUndefined})
        record_format_->addItem(Text(id), record_format_->count());
    for (unsigned id : {text::kAscii, text::kBinary, text::kAnsi})
        format_->addItem(Text(id), format_->count());
    // Connected after the lists are filled, because the first addItem moves the index from -1 to 0
    // and would already run these handlers.
    connect(environment_, &QComboBox::currentIndexChanged, this, [this] { EnableLrecl(); });
    // Choosing a format proposes its usual CR/LF setting, off for binary and on for the other two;
    // the user can still change the box afterwards.
    connect(format_, &QComboBox::currentIndexChanged, this,
            [this](int index) { crlf_->setChecked(index != COrliskRequest::kBinary); });
    connect(tso_button_, &QPushButton::clicked, this, [this] { RunTsoDialog(); });
}

bool CXferOrliskPropertiesDlg::OnInitDialog() {
    const COrliskRequest& request = method_.Template();
    Select(environment_, request.environment);
    Select(record_format_, request.record_format);
    {
        // Setting the format would also set the CR/LF box; the stored flag wins.
        QSignalBlocker block(format_);
        Select(format_, request.file_format);
    }
    crlf_->setChecked(request.crlf);
    // The box is the reverse of asking: any value but kAsk shows as checked, and Collect stores a
    // checked box as kReplace.
    overwrite_->setChecked(request.overwrite != COrliskRequest::kAsk);
    lrecl_->setValue(request.lrecl);
    packet_->setValue(request.packet_size);
    startup_->setValue(request.startup_timeout);
    response_->setValue(request.response_timeout);
    consecutive_->setValue(request.consecutive_retries);
    total_->setValue(request.total_retries);
    additional_->setText(FromCp1252(request.additional));
    show_command_->setChecked(request.show_command);
    // Called directly because selecting the entry that is already current sends no signal.
    EnableLrecl();
    return true;
}

// The record length does not apply to CICS. The field is greyed but keeps its value, which Collect
// still stores.
void CXferOrliskPropertiesDlg::EnableLrecl() {
    const bool on = environment_->currentIndex() != COrliskRequest::kCics;
    lrecl_label_->setEnabled(on);
    lrecl_->setEnabled(on);
    lrecl_unit_->setEnabled(on);
}

void CXferOrliskPropertiesDlg::Collect(COrliskRequest& request) const {
    request.environment = environment_->currentIndex();
    request.record_format = record_format_->currentIndex();
    request.file_format = format_->currentIndex();
    request.overwrite = overwrite_->isChecked() ? COrliskRequest::kReplace : COrliskRequest::kAsk;
    request.lrecl = lrecl_->value();
    request.packet_size = packet_->value();
    request.startup_timeout = startup_->value();
    request.response_timeout = response_->value();
    request.consecutive_retries = consecutive_->value();
    request.total_retries = total_->value();
    request.show_command = show_command_->isChecked();
    request.crlf = crlf_->isChecked();
    request.additional = ToCp1252(additional_->text()).substr(0, COrliskRequest::kOptionsLimit - 1);
}

void CXferOrliskPropertiesDlg::RunTsoDialog() {
    // The TSO dialog works on the template itself, with this dialog's record length and format
    // lent to it; its OK keeps what it set, whatever this dialog's own answer is. The record
    // length it confirms comes back into this dialog's field; the format is only lent.
    COrliskRequest& request = method_.Template();
    // With 80 in the template and 100 typed here, the TSO dialog opens with 100. Cancel puts 80
    // back and leaves 100 in the field; an OK with 120 leaves 120 in both.
    const int kept_lrecl = request.lrecl;
    const int kept_format = request.record_format;
    request.lrecl = lrecl_->value();
    request.record_format = record_format_->currentIndex();
    CXferOrliskTsoDlg dialog(request, Language(), this);
    if (dialog.exec() == QDialog::Accepted) {
        lrecl_->setValue(request.lrecl);
    } else {
        request.lrecl = kept_lrecl;
    }
    // Restored after OK and Cancel alike, since the format chosen here counts only once this
    // dialog itself is accepted.
    request.record_format = kept_format;
}

void CXferOrliskPropertiesDlg::accept() {
    // Written before the base class closes the dialog, so the template is up to date when exec
    // returns.
    Collect(method_.Template());
    CLocDialog::accept();
}

}  // namespace keswin::orlisk

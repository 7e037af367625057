/*
 * Builds the Capture page and moves its values to and from the session's text transfer settings.
 * The constructor gives radio buttons and combo entries ids that equal the stored numbers, so
 * ExchangeSettings can copy them without a lookup table. Loading also remembers which choices were
 * shown, and storing compares against them, so load has to come before store. Browsing changes
 * only the file name field; the settings see the new name at the next store.
 */
#include "framework/session/ui/capture_properties_page.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "framework/session/session_texts.h"
#include "utility/ui/loc_file_dialog.h"
#include "utility/ui/loc_text.h"

namespace keswin::session {

namespace {
// The position in this table is the value kept in capture_end_of_line, so reordering the entries
// would change the meaning of stored settings.
constexpr unsigned kEndOfLineTexts[] = {text_id::EolNoSpecial, text_id::EolSaveCr, text_id::EolSaveCrLf,
                                        text_id::EolSaveLf, text_id::EolDefault};
}

CCapturePropertiesPage::CCapturePropertiesPage(std::uint16_t language)
    : CLocPropertyPage(142, SessionTextsKey(), language, text_id::CapturePage) {
    auto* layout = new QVBoxLayout(this);
    auto* file_label = new QLabel(Text(text_id::CaptureFileLabel), this);
    file_ = new QLineEdit(this);
    file_label->setBuddy(file_);
    browse_ = new QPushButton(Text(text_id::CaptureBrowse), this);
    auto* file_row = new QHBoxLayout;
    file_row->addWidget(file_, 1);
    file_row->addWidget(browse_);
    layout->addWidget(file_label);
    layout->addLayout(file_row);

    auto* what = new QGroupBox(Text(text_id::CaptureWhat), this);
    auto* what_layout = new QVBoxLayout(what);
    type_ = new QButtonGroup(this);
    for (const unsigned id : {text_id::CaptureTextOnly, text_id::CaptureAllData}) {
        auto* radio = new QRadioButton(Text(id), what);
        // The size is read before the button joins the group, so the ids run 0 for text only and 1
        // for all data, as capture_type stores them.
        type_->addButton(radio, type_->buttons().size());
        what_layout->addWidget(radio);
    }
    layout->addWidget(what);

    auto* eol_form = new QFormLayout;
    end_of_line_ = new QComboBox(this);
    auto* eol_label = new QLabel(Text(text_id::CaptureEolLabel), this);
    eol_label->setBuddy(end_of_line_);
    eol_form->addRow(eol_label, end_of_line_);
    layout->addLayout(eol_form);

    auto* existing = new QGroupBox(Text(text_id::CaptureExisting), this);
    auto* existing_layout = new QVBoxLayout(existing);
    existing_ = new QButtonGroup(this);
    for (const unsigned id : {text_id::CaptureOverwrite, text_id::CaptureAppend, text_id::CapturePrompt}) {
        auto* radio = new QRadioButton(Text(id), existing);
        // Same numbering as above: overwrite is 0, append 1 and prompt 2, the values of
        // file_handling.
        existing_->addButton(radio, existing_->buttons().size());
        existing_layout->addWidget(radio);
    }
    layout->addWidget(existing);
    layout->addStretch();

    for (const unsigned id : kEndOfLineTexts) end_of_line_->addItem(Text(id));
    SetPageHelp(text_id::HelpFile, {{file_, 1200}, {browse_, 1201}, {end_of_line_, 1207}});
    connect(browse_, &QPushButton::clicked, this, &CCapturePropertiesPage::OnBrowse);
}

void CCapturePropertiesPage::ExchangeSettings(TextTransferSettings& settings, bool load) {
    if (load) {
        file_->setText(FromCp1252(settings.default_capture_name));
        // Any stored type other than 1 shows as text only.
        if (auto* button = type_->button(settings.capture_type == 1 ? 1 : 0)) button->setChecked(true);
        // A stored value outside the list shows the first entry. With 9 stored, entry 0 is
        // selected and shown_end_of_line_ becomes 0; an untouched page then leaves the 9 in place,
        // while picking entry 2 stores 2.
        end_of_line_->setCurrentIndex(settings.capture_end_of_line >= 0 &&
                                              settings.capture_end_of_line < end_of_line_->count()
                                          ? settings.capture_end_of_line
                                          : 0);
        // The group has no button for an unknown value, so the check marks stay as they were.
        if (auto* button = existing_->button(settings.file_handling)) button->setChecked(true);
        // What the controls showed: a stored choice that they do not hold goes back as it came
        // unless the user picks another.
        shown_type_ = type_->checkedId();
        shown_end_of_line_ = end_of_line_->currentIndex();
        return;
    }
    settings.default_capture_name = ToCp1252(file_->text());
    // Written only when the choice differs from what load showed. The lower bound of 0 keeps the
    // -1 of an empty selection out of the settings.
    if (type_->checkedId() != shown_type_) settings.capture_type = std::max(0, type_->checkedId());
    if (end_of_line_->currentIndex() != shown_end_of_line_)
        settings.capture_end_of_line = std::max(0, end_of_line_->currentIndex());
    // With no button checked the id is -1, and the stored handling is kept.
    if (existing_->checkedId() >= 0) settings.file_handling = existing_->checkedId();
}

void CCapturePropertiesPage::OnBrowse() {
    CLocFileDialog dialog(true, ResourceKey(), Language(), text_id::SelectCaptureFile,
                          std::filesystem::path(file_->text().toStdString()), Text(text_id::AllFilesFilter),
                          nullptr);
    // Any file will do: the capture may create it.
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setLabelText(QFileDialog::Accept, Text(text_id::OkButton));
    dialog.SetFileDialogHelp(text_id::HelpFile, 1201);
    if (dialog.exec() != QDialog::Accepted) return;
    const std::filesystem::path chosen = dialog.GetPathName();
    // A cancelled dialog or an empty path leaves the typed name alone.
    if (chosen.empty()) return;
    file_->setText(QString::fromStdString(chosen.string()));
}

}  // namespace keswin::session
